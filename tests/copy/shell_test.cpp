// ShellExecuteW on the offscreen platform: which requests would open an
// address (recorded, not opened) and the results of the refused ones.
#include <gtest/gtest.h>

#include <string>

#include "platform/linux/offscreen/control.h"
#include "platform/linux/offscreen/copycontrol.h"

namespace {

const INT_PTR SE_ERR_FNF = 2;
const INT_PTR SE_ERR_NOASSOC = 31;

class ShellTest : public ::testing::Test {
protected:
    void SetUp() override {
        offscreenReset();
        offscreenResetCopyServices();
    }
};

INT_PTR shellExecute(const WCHAR *verb, const WCHAR *address, const WCHAR *parameters = nullptr) {
    return reinterpret_cast<INT_PTR>(ShellExecuteW(nullptr, verb, address, parameters, nullptr, SW_SHOW));
}

TEST_F(ShellTest, webAddressesAreHandedOver) {
    const struct {
        const WCHAR *verb;
        const WCHAR *address;
        const WCHAR *handedOver;
    } cases[] = {
        {L"Open", L"https://example.org/", L"https://example.org/"},
        {L"open", L"http://example.org/a?b=1&c=2#top", L"http://example.org/a?b=1&c=2#top"},
        {L"OPEN", L"HTTPS://Example.org", L"HTTPS://Example.org"},
        {nullptr, L"https://example.org/", L"https://example.org/"},
        {L"Open", L"https://example.org/色彩", L"https://example.org/%E8%89%B2%E5%BD%A9"},
        {L"Open", L"https://example.org/a%20b", L"https://example.org/a%20b"},
    };
    for (const auto &c : cases) {
        offscreenResetCopyServices();
        EXPECT_GT(shellExecute(c.verb, c.address), 32) << c.address;
        ASSERT_EQ(offscreenOpenedAddresses().size(), 1u) << c.address;
        EXPECT_EQ(offscreenOpenedAddresses()[0], c.handedOver);
    }
}

// A link must not run or open anything local, whatever its text says.
TEST_F(ShellTest, everythingElseIsRefusedAndOpensNothing) {
    const struct {
        const char *what;
        const WCHAR *verb;
        const WCHAR *address;
        const WCHAR *parameters;
        INT_PTR expected;
    } cases[] = {
        {"no address", L"Open", nullptr, nullptr, SE_ERR_FNF},
        {"empty address", L"Open", L"", nullptr, SE_ERR_FNF},
        {"another verb", L"runas", L"https://example.org/", nullptr, SE_ERR_NOASSOC},
        {"verb with a tail", L"openx", L"https://example.org/", nullptr, SE_ERR_NOASSOC},
        {"parameters", L"Open", L"https://example.org/", L"--flag", SE_ERR_NOASSOC},
        {"file address", L"Open", L"file:///etc/passwd", nullptr, SE_ERR_NOASSOC},
        {"script", L"Open", L"javascript:alert(1)", nullptr, SE_ERR_NOASSOC},
        {"custom handler", L"Open", L"steam://run/1", nullptr, SE_ERR_NOASSOC},
        {"plain path", L"Open", L"/usr/bin/xterm", nullptr, SE_ERR_NOASSOC},
        {"program name", L"Open", L"calc.exe", nullptr, SE_ERR_NOASSOC},
        {"no host", L"Open", L"https:///etc/passwd", nullptr, SE_ERR_NOASSOC},
        {"blank inside", L"Open", L"https://example.org/a b", nullptr, SE_ERR_NOASSOC},
        {"line break inside", L"Open", L"https://example.org/\nfile:///etc", nullptr, SE_ERR_NOASSOC},
        {"shell characters", L"Open", L"https://example.org/;rm -rf ~", nullptr, SE_ERR_NOASSOC},
    };
    for (const auto &c : cases)
        EXPECT_EQ(shellExecute(c.verb, c.address, c.parameters), c.expected) << c.what;
    EXPECT_TRUE(offscreenOpenedAddresses().empty());
}

}  // namespace
