// The clipboard calls of the layer and copyTextToClipboard on top of them:
// who owns which block, what other programs get, and what a failure leaves.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/linux/offscreen/control.h"
#include "platform/linux/offscreen/copycontrol.h"
#include "shell/copymenu.h"

namespace {

class ClipboardTest : public ::testing::Test {
protected:
    // Each test starts from a reset offscreen layer and empty copy services.
    void SetUp() override {
        offscreenReset();
        offscreenResetCopyServices();
    }

    // Clears the copy services again, so a clipboard left open or filled does not carry into the
    // next test.
    void TearDown() override { offscreenResetCopyServices(); }

    // Allocates text.size() + extraUnits zeroed units, so the default of 1 leaves a terminating
    // zero and 0 leaves none. The caller owns the block until SetClipboardData accepts it.
    static HGLOBAL textBlock(const std::wstring &text, size_t extraUnits = 1) {
        HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, (text.size() + extraUnits) * sizeof(WCHAR));
        auto *units = static_cast<WCHAR *>(GlobalLock(block));
        std::copy(text.begin(), text.end(), units);
        GlobalUnlock(block);
        return block;
    }

    static std::wstring textOf(HANDLE block) {
        auto *units = static_cast<const WCHAR *>(GlobalLock(block));
        // A failed lock reads as empty text.
        std::wstring text = units ? units : L"";
        GlobalUnlock(block);
        return text;
    }

    static std::wstring pasted() {
        std::wstring text;
        // offscreenPastedText returns false when there is nothing to paste, which fails the
        // calling test here.
        EXPECT_TRUE(offscreenPastedText(&text));
        return text;
    }
};

TEST_F(ClipboardTest, callsOnAClosedClipboardFail) {
    HGLOBAL block = textBlock(L"x");
    EXPECT_FALSE(EmptyClipboard());
    EXPECT_EQ(SetClipboardData(CF_UNICODETEXT, block), nullptr);
    EXPECT_EQ(GetClipboardData(CF_UNICODETEXT), nullptr);
    EXPECT_FALSE(CloseClipboard());
    EXPECT_EQ(offscreenClipboardChanges(), 0);
    // None of the calls took the block, so it is still the test's to free.
    GlobalFree(block);
}

TEST_F(ClipboardTest, openClipboardFailsForAnotherOwnerABadWindowOrWhileHeldElsewhere) {
    EXPECT_FALSE(OpenClipboard(reinterpret_cast<HWND>(0x1234))) << "no such window";
    offscreenHoldClipboard(true);
    EXPECT_FALSE(OpenClipboard(nullptr)) << "held by another program";
    offscreenHoldClipboard(false);
    ASSERT_TRUE(OpenClipboard(nullptr));
    // Opening again with the same owner succeeds, yet a single CloseClipboard below closes it and
    // the second one fails, so opens are not counted.
    EXPECT_TRUE(OpenClipboard(nullptr)) << "the same owner again";
    EXPECT_FALSE(OpenClipboard(reinterpret_cast<HWND>(0x1234))) << "another owner while open";
    EXPECT_TRUE(CloseClipboard());
    EXPECT_FALSE(CloseClipboard());
}

TEST_F(ClipboardTest, acceptedBlockBelongsToTheClipboardAndIsSharedAtClosing) {
    // Non-ASCII text checks that wide characters reach other programs unchanged.
    HGLOBAL block = textBlock(L"复制 #2196F3");
    ASSERT_TRUE(OpenClipboard(nullptr));
    EXPECT_TRUE(EmptyClipboard());
    // Acceptance returns the same handle. From here the block belongs to the clipboard and the
    // test must not free it.
    EXPECT_EQ(SetClipboardData(CF_UNICODETEXT, block), block);
    EXPECT_EQ(offscreenClipboardChanges(), 0) << "other programs learn of it at closing";
    EXPECT_EQ(GetClipboardData(CF_UNICODETEXT), block);
    EXPECT_TRUE(CloseClipboard());
    EXPECT_EQ(pasted(), L"复制 #2196F3");
    EXPECT_EQ(offscreenClipboardChanges(), 1);
}

TEST_F(ClipboardTest, setClipboardDataRefusesOtherFormatsAndEmptyBlocks) {
    const UINT CF_TEXT = 1;
    const UINT CF_BITMAP = 2;
    HGLOBAL block = textBlock(L"text");
    ASSERT_TRUE(OpenClipboard(nullptr));
    EmptyClipboard();
    EXPECT_EQ(SetClipboardData(CF_TEXT, block), nullptr);
    EXPECT_EQ(SetClipboardData(CF_BITMAP, block), nullptr);
    // A null handle asks for delayed rendering, which is refused as well.
    EXPECT_EQ(SetClipboardData(CF_UNICODETEXT, nullptr), nullptr) << "delayed rendering";
    EXPECT_TRUE(offscreenClipboardFormats().empty());
    CloseClipboard();
    EXPECT_EQ(textOf(block), L"text") << "a refused block stays the caller's";
    GlobalFree(block);
}

TEST_F(ClipboardTest, textEndsAtItsFirstZeroOrAtTheBlocksEnd) {
    // Each case gives the units and how many zeroed units follow them. The paste stops at the
    // first zero, or at the block's end when extraUnits is 0.
    const struct {
        const char *what;
        std::wstring units;
        size_t extraUnits;
        std::wstring expected;
    } cases[] = {
        {"terminated", L"abc", 1, L"abc"},
        {"zero inside", std::wstring(L"ab\0cd", 5), 1, L"ab"},
        {"no terminator", L"abcd", 0, L"abcd"},
    };
    for (const auto &c : cases) {
        ASSERT_TRUE(OpenClipboard(nullptr));
        EmptyClipboard();
        // Accepted blocks belong to the clipboard, so none is freed. The next pass empties the
        // clipboard before setting a new block.
        SetClipboardData(CF_UNICODETEXT, textBlock(c.units, c.extraUnits));
        CloseClipboard();
        EXPECT_EQ(pasted(), c.expected) << c.what;
    }
}

TEST_F(ClipboardTest, emptyingAndClosingLeavesNothingToPaste) {
    copyTextToClipboard(L"old");
    ASSERT_TRUE(OpenClipboard(nullptr));
    EXPECT_TRUE(EmptyClipboard());
    // After emptying, no CF_UNICODETEXT block remains, even within the same open session.
    EXPECT_EQ(GetClipboardData(CF_UNICODETEXT), nullptr);
    CloseClipboard();
    // Passing nullptr only asks whether anything is there to paste.
    EXPECT_FALSE(offscreenPastedText(nullptr));
    EXPECT_TRUE(offscreenClipboardFormats().empty());
}

TEST_F(ClipboardTest, anotherProgramsTextIsReadAndReplacesTheProgramsBlocks) {
    copyTextToClipboard(L"mine");
    offscreenOtherProgramCopies(L"外部 text");
    ASSERT_TRUE(OpenClipboard(nullptr));
    HANDLE block = GetClipboardData(CF_UNICODETEXT);
    // The block holds the other program's text, not the earlier "mine" copy.
    EXPECT_EQ(textOf(block), L"外部 text");
    // Seven characters plus a terminating zero make 8 units.
    EXPECT_EQ(GlobalSize(block), 8 * sizeof(WCHAR));
    CloseClipboard();
    EXPECT_EQ(offscreenClipboardChanges(), 1) << "reading shares nothing";
    EXPECT_EQ(pasted(), L"外部 text");
}

TEST_F(ClipboardTest, copyReplacesWhateverWasThereWithOneTextBlock) {
    offscreenOtherProgramCopies(L"someone else's");
    copyTextToClipboard(L"#2196F3");
    EXPECT_EQ(pasted(), L"#2196F3");
    copyTextToClipboard(L"33,150,243");
    EXPECT_EQ(pasted(), L"33,150,243");
    // The copy empties the clipboard first, so exactly one format remains and neither earlier text
    // lingers.
    EXPECT_EQ(offscreenClipboardFormats(), std::vector<UINT>{CF_UNICODETEXT});
    // "33,150,243" is 10 units, plus a terminating zero makes 11.
    EXPECT_EQ(offscreenClipboardBlockSize(CF_UNICODETEXT), 11 * sizeof(WCHAR));
}

// The text is made ready before the clipboard is touched, so nothing the user had is lost for nothing.
TEST_F(ClipboardTest, copyThatCannotHappenLeavesTheUsersClipboardAsItWas) {
    const struct {
        const char *what;
        const WCHAR *text;
        bool heldElsewhere;
    } cases[] = {
        {"absent text", nullptr, false},
        {"empty text", L"", false},
        {"clipboard held by another program", L"#2196F3", true},
    };
    for (const auto &c : cases) {
        offscreenOtherProgramCopies(L"the user's text");
        // Records the change count before the attempt; a copy that cannot happen must leave it
        // equal.
        int changes = offscreenClipboardChanges();
        offscreenHoldClipboard(c.heldElsewhere);
        copyTextToClipboard(c.text);
        // The hold is released before the checks, so pasted and OpenClipboard below see a free
        // clipboard.
        offscreenHoldClipboard(false);
        EXPECT_EQ(pasted(), L"the user's text") << c.what;
        EXPECT_EQ(offscreenClipboardChanges(), changes) << c.what;
        EXPECT_TRUE(OpenClipboard(nullptr)) << c.what << ": the clipboard was left open";
        CloseClipboard();
    }
}

}  // namespace
