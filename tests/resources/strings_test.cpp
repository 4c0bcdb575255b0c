// LoadStringW over the program's string table.
#include <gtest/gtest.h>

#include <cwchar>
#include <string>

#include "platform/win32.h"

namespace {

struct StringCase {
    UINT id;
    int bufferMax;
    const wchar_t *expected;
    int length;
};

// Readable, stable test names instead of the bytes of the record.
void PrintTo(const StringCase &c, std::ostream *out) {
    *out << "id " << c.id << " buffer " << c.bufferMax;
}

class LoadStringTest : public testing::TestWithParam<StringCase> {};

TEST_P(LoadStringTest, copiesTruncatesAndTerminates) {
    const StringCase &c = GetParam();
    WCHAR buffer[32];
    std::wmemset(buffer, L'#', 32);
    EXPECT_EQ(LoadStringW(nullptr, c.id, buffer, c.bufferMax), c.length);
    EXPECT_EQ(std::wstring(buffer), c.expected);
    for (int i = c.bufferMax; i < 32; ++i)
        ASSERT_EQ(buffer[i], L'#') << "wrote past the buffer at " << i;
}

INSTANTIATE_TEST_SUITE_P(
    StringTable, LoadStringTest,
    testing::Values(StringCase{103, 32, L"Swatchery", 9}, StringCase{109, 32, L"HUEMILL", 7},
                    StringCase{103, 10, L"Swatchery", 9}, // exactly fits with its terminator
                    StringCase{103, 9, L"Swatcher", 8}, StringCase{103, 4, L"Swa", 3},
                    StringCase{103, 1, L"", 0},
                    StringCase{104, 32, L"", 0}, // a missing id leaves the buffer empty
                    StringCase{0, 32, L"", 0}));

TEST(LoadString, zeroBufferSizeHandsOutAReadOnlyPointer) {
    const WCHAR *text = nullptr;
    EXPECT_EQ(LoadStringW(nullptr, 109, reinterpret_cast<LPWSTR>(&text), 0), 7);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(std::wstring(text, 7), L"HUEMILL");

    text = nullptr;
    EXPECT_EQ(LoadStringW(nullptr, 104, reinterpret_cast<LPWSTR>(&text), 0), 0);
    EXPECT_EQ(text, nullptr);
}

TEST(LoadString, withoutABufferLoadsNothing) {
    EXPECT_EQ(LoadStringW(nullptr, 103, nullptr, 32), 0);
    EXPECT_EQ(LoadStringW(nullptr, 103, nullptr, 0), 0);
}

} // namespace
