// Colour values in the form screen readers speak: the rewriting itself, and
// what Debian's voice (espeak-ng, which Orca uses through speech-dispatcher)
// makes of the texts the program copies, checked with its phoneme output.
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/commands.h"
#include "core/copytext.h"
#include "platform/linux/kernel/textconvert.h"
#include "shell/spokentext.h"

namespace {

std::wstring spoken(const WCHAR *text, size_t capacity = 260) {
    std::vector<WCHAR> out(capacity + 1, L'?');
    speakableText(text, out.data(), capacity);
    return out.data();
}

TEST(SpokenText, hexDigitsAndNumberListsAreSpelledAndTheRestIsKept) {
    const struct {
        const WCHAR *text;
        const WCHAR *expected;
    } cases[] = {
        {L"#2196F3", L"# 2, 1, 9, 6, F, 3"},
        {L"0xF39621", L"0x F, 3, 9, 6, 2, 1"},
        {L"33,150,243", L"33, 150, 243"},
        {L"86,39,0,5", L"86, 39, 0, 5"},
        {L"15963681", L"15963681"},
        {L"Copied Primary Shade #2196F3, Accent Light #84FFFF",
         L"Copied Primary Shade # 2, 1, 9, 6, F, 3, Accent Light # 8, 4, F, F, F, F"},
        {L"主要深色 靛蓝 700 #303F9F，重点深色 青色 A200 #18FFFF",
         L"主要深色 靛蓝 700 # 3, 0, 3, F, 9, F，重点深色 青色 A200 # 1, 8, F, F, F, F"},
        // Names, captions and lone signs are not values.
        {L"Blue A700", L"Blue A700"},
        {L"Tint & Shades", L"Tint & Shades"},
        {L"# 1, 2", L"# 1, 2"},
        {L"a0x12 and 3, 4", L"a0x12 and 3, 4"},
        {L"", L""},
    };
    for (const auto &entry : cases)
        EXPECT_EQ(spoken(entry.text), entry.expected) << utf8FromWide(entry.text);
    EXPECT_EQ(spoken(nullptr), L"");
}

TEST(SpokenText, aShortBufferGetsWhatFitsAndItsTerminator) {
    EXPECT_EQ(spoken(L"#2196F3", 6), L"# 2, ");
    EXPECT_EQ(spoken(L"33,150", 1), L"");
    WCHAR untouched = L'?';
    speakableText(L"#2196F3", &untouched, 0);
    EXPECT_EQ(untouched, L'?');
}

// espeak-ng's phonemes for text in voice, one entry per word; clause ends are word ends too.
std::vector<std::string> phonemes(const std::string &text, const char *voice) {
    int pipe_ends[2];
    if (pipe(pipe_ends) != 0)
        return {};
    pid_t child = fork();
    if (child == 0) {
        dup2(pipe_ends[1], STDOUT_FILENO);
        close(pipe_ends[0]);
        close(pipe_ends[1]);
        execlp("espeak-ng", "espeak-ng", "-q", "-x", "-v", voice, text.c_str(), static_cast<char *>(nullptr));
        _exit(127);
    }
    close(pipe_ends[1]);
    std::string output;
    char buffer[512];
    for (ssize_t got; (got = read(pipe_ends[0], buffer, sizeof buffer)) > 0;)
        output.append(buffer, static_cast<size_t>(got));
    close(pipe_ends[0]);
    int status = 0;
    waitpid(child, &status, 0);
    std::vector<std::string> words;
    std::string word;
    for (char c : output + " ") {
        if (c == ' ' || c == '\n') {
            if (!word.empty())
                words.push_back(word);
            word.clear();
        } else {
            word += c;
        }
    }
    return words;
}

bool haveEspeak() {
    return !phonemes("1", "en").empty();
}

// What the voice says for the spoken form must be, word for word, what it says
// for each part read alone: every hex digit a word of its own, said as the
// digit or letter (not "a" the article, not fewer "F"s than written), and every
// number of a list a number of its own, never one in the thousands or millions.
TEST(SpokenText, espeakSaysEachPartOfTheSpokenFormAsItSaysItAlone) {
    if (!haveEspeak())
        GTEST_SKIP() << "espeak-ng is not installed";
    const struct {
        int format;
        COLORREF color;
        std::vector<std::string> parts;
    } cases[] = {
        {CMD_COPY_HTML, 0xF39621, {"#", "2", "1", "9", "6", "F", "3"}},
        {CMD_COPY_HTML, 0xEEEBFF, {"#", "F", "F", "E", "B", "E", "E"}},
        {CMD_COPY_HTML, 0xE7BEE1, {"#", "E", "1", "B", "E", "E", "7"}},
        {CMD_COPY_HTML, 0xBC47AB, {"#", "A", "B", "4", "7", "B", "C"}},
        {CMD_COPY_HTML, 0xFFFFFF, {"#", "F", "F", "F", "F", "F", "F"}},
        {CMD_COPY_HEX, 0xF39621, {"0x", "F", "3", "9", "6", "2", "1"}},
        {CMD_COPY_RGB, 0xF39621, {"33", "150", "243"}},
        {CMD_COPY_RGB, 0x000000, {"0", "0", "0"}},
        {CMD_COPY_CMYK, 0xF39621, {"86", "38", "0", "4"}},
    };
    for (const char *voice : {"en", "cmn"}) {
        for (const auto &entry : cases) {
            WCHAR exact[COLOR_TEXT_CAPACITY];
            formatColorText(entry.format, entry.color, exact);
            std::string said = utf8FromWide(spoken(exact));
            SCOPED_TRACE(std::string(voice) + ": " + said);
            std::vector<std::string> expected;
            for (const std::string &part : entry.parts) {
                std::vector<std::string> alone = phonemes(part, voice);
                expected.insert(expected.end(), alone.begin(), alone.end());
            }
            std::vector<std::string> got = phonemes(said, voice);
            EXPECT_EQ(got, expected);
            for (const std::string &word : got) {
                for (const char *large : {"m'Ili@n", "T'aUz@nd", "w'A51n", "tS;h'iE55n"})
                    EXPECT_EQ(word.find(large), std::string::npos) << word;
            }
        }
    }
}

}  // namespace
