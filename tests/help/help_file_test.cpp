// The help file reader, the viewer's command line and the search for the file.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

#include "help/help_file.h"
#include "help/help_request.h"
#include "tests/common/temp_dir.h"

namespace help {
namespace {

namespace fs = std::filesystem;

// A contents topic, a one-page topic and a slide show of three pages.
constexpr const char* small_help = "#TITLE Test help\r\n"
                                   "#LABELS Inhalt | &Zurück | &Weiter | Seite\r\n"
                                   "#- a comment\r\n"
                                   "\r\n"
                                   "#TOPIC 1 Contents\r\n"
                                   "\r\n"
                                   "Overview.\r\n"
                                   "##1 is a line with a hash\r\n"
                                   "\r\n"
                                   "#TOPIC 2 Mouse\r\n"
                                   "Left: a step.\r\n"
                                   "   Right: next mode.\r\n"
                                   "#TOPIC 13 Slide show\r\n"
                                   "#PAGE Welcome\r\n"
                                   "One.\r\n"
                                   "#PAGE\r\n"
                                   "#PAGE The end\r\n"
                                   "Three.\r\n";

TEST(HelpFile, ReadsTopicsPagesAndLabels)
{
    const HelpParseResult result = parse_help_text(small_help);
    // The document is an optional, so this has to stop the test before the dereference below; the
    // reader's own error text then explains the failure.
    ASSERT_TRUE(result.document) << result.error;
    const HelpDocument& d = *result.document;
    EXPECT_EQ(d.title, "Test help");
    EXPECT_EQ(d.labels.contents, "Inhalt");
    EXPECT_EQ(d.labels.back, "&Zurück");
    EXPECT_EQ(d.labels.next, "&Weiter");
    EXPECT_EQ(d.labels.page, "Seite");
    ASSERT_EQ(d.topics.size(), 3u);

    EXPECT_EQ(d.topics[0].number, 1u);
    ASSERT_EQ(d.topics[0].pages.size(), 1u);
    EXPECT_EQ(d.topics[0].pages[0].heading, "Contents");
    // A doubled hash at the start of a line stands for one literal hash, since a single one begins
    // a directive. The blank lines around the text are dropped and CR LF becomes a plain line
    // feed.
    EXPECT_EQ(d.topics[0].pages[0].text, "Overview.\n#1 is a line with a hash");

    ASSERT_EQ(d.topics[1].pages.size(), 1u);
    EXPECT_EQ(d.topics[1].pages[0].text, "Left: a step.\n   Right: next mode.");

    const HelpTopic& slides = d.topics[2];
    EXPECT_EQ(slides.number, 13u);
    // The first #PAGE follows the #TOPIC line directly, so no empty page is put in front of it:
    // three #PAGE lines give three pages.
    ASSERT_EQ(slides.pages.size(), 3u);
    EXPECT_EQ(slides.pages[0].heading, "Welcome");
    EXPECT_EQ(slides.pages[0].text, "One.");
    EXPECT_EQ(slides.pages[1].heading, "Slide show");  // an empty #PAGE takes the topic's title
    EXPECT_EQ(slides.pages[1].text, "");
    EXPECT_EQ(slides.pages[2].text, "Three.");

    // The result is an index into the topics, not a context number: 13 is the third topic, index
    // 2. Index 0 is a valid find, so a caller has to test whether there is a value, not whether it
    // is zero.
    EXPECT_EQ(find_topic(d, 13), 2u);
    EXPECT_EQ(find_topic(d, 1), 0u);
    EXPECT_FALSE(find_topic(d, 3));
}

// Here text stands between #TOPIC and #PAGE, so it becomes a first page under the topic's own
// title. The input also shows that 0 is a valid context number and that plain line feeds are
// accepted.
TEST(HelpFile, TextBeforeTheFirstPageIsAPageOfItsOwn)
{
    const HelpParseResult result =
        parse_help_text("#TOPIC 0 Intro\nFirst.\n#PAGE Second\nMore.\n#TOPIC 4 Empty\n");
    ASSERT_TRUE(result.document) << result.error;
    const std::vector<HelpTopic>& topics = result.document->topics;
    ASSERT_EQ(topics[0].pages.size(), 2u);
    EXPECT_EQ(topics[0].pages[0].heading, "Intro");
    EXPECT_EQ(topics[0].pages[0].text, "First.");
    EXPECT_EQ(topics[0].pages[1].heading, "Second");
    // A topic without text still has its one (empty) page to show.
    ASSERT_EQ(topics[1].pages.size(), 1u);
    EXPECT_EQ(topics[1].pages[0].text, "");
    // Without a #LABELS line the captions have default values.
    EXPECT_EQ(result.document->labels.contents, "Contents");
}

struct BadCase {
    const char* name;
    const char* text;
    // Counted from 1, blank lines included; 0 means that the error belongs to the file as a whole
    // and not to one of its lines.
    int line;
    const char* error_part;
};

const BadCase bad_cases[] = {
    {"no_topic", "#TITLE x\n\n", 0, "no #TOPIC"},
    {"empty_file", "", 0, "no #TOPIC"},
    {"text_before_topic", "\nHello\n#TOPIC 1 A\n", 2, "before the first #TOPIC"},
    {"unknown_directive", "#TOPIC 1 A\n#BOLD x\n", 2, "#BOLD"},
    {"topic_without_number", "#TOPIC Contents\n", 1, "context number"},
    {"negative_number", "#TOPIC -1 A\n", 1, "context number"},
    {"number_too_large", "#TOPIC 99999999999999999999999 A\n", 1, "context number"},
    {"topic_without_title", "#TOPIC 1\n", 1, "no title"},
    {"duplicate_topic", "#TOPIC 1 A\n#TOPIC 2 B\n#TOPIC 1 C\n", 3, "twice"},
    {"page_before_topic", "#PAGE x\n", 1, "#PAGE before"},
    {"title_after_topic", "#TOPIC 1 A\n#TITLE x\n", 2, "#TITLE after"},
    {"three_labels", "#LABELS a|b|c\n#TOPIC 1 A\n", 1, "four captions"},
};

TEST(HelpFile, ReportsTheLineOfAnError)
{
    for (const BadCase& c : bad_cases) {
        SCOPED_TRACE(c.name);
        const HelpParseResult result = parse_help_text(c.text);
        EXPECT_FALSE(result.document);
        EXPECT_EQ(result.error_line, c.line);
        // Looks for a fragment, so the rest of the message can be reworded without touching the
        // table.
        EXPECT_NE(result.error.find(c.error_part), std::string::npos) << result.error;
    }
}

struct DecodeCase {
    const char* name;
    std::string bytes;
    std::string text;
};

TEST(HelpFile, DecodesUtf8OrWindows1252)
{
    // Bytes that are not valid UTF-8 are read one by one as Windows-1252. The surrogate ED A0 80
    // thus becomes three characters: an accented i, a no-break space (C2 A0 in UTF-8) and the euro
    // sign. Some literals are split before an "e" because a hex escape would otherwise take that
    // letter as one more digit.
    const DecodeCase cases[] = {
        {"utf8_kept",
         "Gr\xC3\xBC\xC3\x9F"
         "e",
         "Grüße"},
        {"bom_dropped", "\xEF\xBB\xBFOK", "OK"},
        {"cp1252_umlaut",
         "Gr\xFC\xDF"
         "e",
         "Grüße"},
        {"cp1252_euro", "\x80 5", "€ 5"},
        {"overlong_is_cp1252", "\xC0\xAF", "À¯"},
        {"truncated_sequence_is_cp1252", "ab\xE2\x82", "abâ‚"},
        {"surrogate_is_cp1252", "\xED\xA0\x80", "í\xC2\xA0€"},
    };
    for (const DecodeCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(decode_help_bytes(c.bytes), c.text);
    }
}

struct HtmlCase {
    const char* name;
    const char* text;
    const char* html;
};

TEST(HelpFile, PageHtmlReflowsParagraphsAndKeepsIndentedBlocks)
{
    // The lines of a paragraph are joined by a space, while indented lines go into a pre block
    // with their breaks and indentation kept. Several blank lines separate just as one does. A
    // line of nothing but blanks counts as blank although it is indented, so it splits a block in
    // two.
    const HtmlCase cases[] = {
        {"empty", "", ""},
        {"one_paragraph", "Move the\npointer.", "<p>Move the pointer.</p>"},
        {"two_paragraphs", "A\n\n\nB", "<p>A</p><p>B</p>"},
        {"indented_block", "Keys:\n  Orbelo   view\n  Load     read\nEnd.",
         "<p>Keys:</p><pre>  Orbelo   view\n  Load     read</pre><p>End.</p>"},
        {"markup_is_text", "a <b> & \"c\"", "<p>a &lt;b&gt; &amp; &quot;c&quot;</p>"},
        {"blank_only_line_ends_block", "  x\n   \n  y", "<pre>  x</pre><pre>  y</pre>"},
    };
    for (const HtmlCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(page_html(c.text), c.html);
    }
}

struct ArgumentCase {
    const char* name;
    // The arguments without the program's own name: the help file comes first, then the command.
    std::vector<std::string> arguments;
    bool valid;
    HelpStart start;
    unsigned long context;
};

TEST(HelpRequestArguments, AcceptOnlyTheTwoForms)
{
    // The number has to fill its whole argument, so "13x" is refused and not read as 13. A surplus
    // argument is refused as well, as in "contents 3".
    const ArgumentCase cases[] = {
        {"contents", {"Vuvidiv.avu", "contents"}, true, HelpStart::Contents, 0},
        {"context", {"VODUVUD.ERU", "context", "13"}, true, HelpStart::Context, 13},
        {"context_zero", {"a", "context", "0"}, true, HelpStart::Context, 0},
        {"no_arguments", {}, false, HelpStart::Contents, 0},
        {"file_only", {"a"}, false, HelpStart::Contents, 0},
        {"empty_file", {"", "contents"}, false, HelpStart::Contents, 0},
        {"unknown_command", {"a", "index"}, false, HelpStart::Contents, 0},
        {"context_without_number", {"a", "context"}, false, HelpStart::Contents, 0},
        {"context_not_a_number", {"a", "context", "13x"}, false, HelpStart::Contents, 0},
        {"context_negative", {"a", "context", "-1"}, false, HelpStart::Contents, 0},
        {"contents_with_number", {"a", "contents", "3"}, false, HelpStart::Contents, 0},
    };
    for (const ArgumentCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<HelpRequest> request = parse_help_arguments(c.arguments);
        // Also guards the dereferences below. A refused row ends at the continue, so its start and
        // context are fillers that nothing compares.
        ASSERT_EQ(request.has_value(), c.valid);
        if (!request)
            continue;
        // The name is passed on as typed; matching it regardless of case is the work of
        // find_help_file.
        EXPECT_EQ(request->file, c.arguments[0]);
        EXPECT_EQ(request->start, c.start);
        EXPECT_EQ(request->context, c.context);
    }
}

// Gives each test two empty sibling directories: "work", which becomes the current directory, and
// "programs", which stands for the place of the executable. Relative names in the tests therefore
// mean files in "work".
class HelpLookup : public common_test::TempDir {
protected:
    void SetUp() override
    {
        // Comes first because the paths below are built on the base class's dir.
        TempDir::SetUp();
        previous_ = fs::current_path();
        fs::create_directory(dir / "work");
        fs::create_directory(dir / "programs");
        fs::current_path(dir / "work");
    }
    void TearDown() override
    {
        // The current directory belongs to the whole process. It is put back before the base class
        // finishes, or later tests would start inside this test's directory.
        fs::current_path(previous_);
        TempDir::TearDown();
    }
    // Writes a minimal valid help file. The stream is a temporary that closes at the end of the
    // statement, so the file is complete before a search looks for it.
    void touch(const fs::path& path) const { std::ofstream(path) << "#TOPIC 1 A\n"; }
    fs::path programs() const { return dir / "programs"; }

    fs::path previous_;
};

TEST_F(HelpLookup, FindsTheNameRegardlessOfCase)
{
    touch("Voduvud.eru");
    // The result has the spelling found on the disk, not the one asked for, and stays relative for
    // a file in the current directory.
    EXPECT_EQ(find_help_file("VODUVUD.ERU", programs()), fs::path("Voduvud.eru"));
    EXPECT_EQ(find_help_file("Voduvud.eru", programs()), fs::path("Voduvud.eru"));
    // The whole name has to match; a name that lacks the last letter finds nothing.
    EXPECT_TRUE(find_help_file("VODUVUD.ER", programs()).empty());
}

TEST_F(HelpLookup, ExactSpellingWinsThenTheFirstInByteOrder)
{
    // The two names differ in case alone, so this test needs a file system that tells them apart.
    // "V" (0x56) sorts before "v" (0x76), so a request that matches neither spelling exactly gets
    // Vuvidiv.avu.
    touch("vuvidiv.avu");
    touch("Vuvidiv.avu");
    EXPECT_EQ(find_help_file("vuvidiv.avu", programs()), fs::path("vuvidiv.avu"));
    EXPECT_EQ(find_help_file("VUVIDIV.AVU", programs()), fs::path("Vuvidiv.avu"));
}

TEST_F(HelpLookup, CurrentDirectoryFirstThenTheProgramsDirectory)
{
    touch(programs() / "Vuvidiv.avu");
    // Has to be checked before the next file is made, while the current directory still has no
    // match and the search must go on to the second place.
    EXPECT_EQ(find_help_file("VUVIDIV.AVU", programs()), programs() / "Vuvidiv.avu");
    touch("VUVIDIV.AVU");
    EXPECT_EQ(find_help_file("VUVIDIV.AVU", programs()), fs::path("VUVIDIV.AVU"));
}

// An installed help viewer in PREFIX/bin found no file of PREFIX/share/orbelo.
TEST_F(HelpLookup, AnInstalledViewerFindsItsFilesInShare)
{
    // The share directory is found from the programs directory alone: from usr/bin it is
    // ../share/orbelo. The current directory stays empty, so it cannot supply the match.
    fs::create_directories(dir / "usr/bin");
    fs::create_directories(dir / "usr/share/orbelo");
    touch(dir / "usr/share/orbelo/Vuvidiv.avu");
    EXPECT_EQ(find_help_file("VUVIDIV.AVU", dir / "usr/bin"), dir / "usr/share/orbelo/Vuvidiv.avu");
    touch(dir / "usr/bin/Vuvidiv.avu");
    EXPECT_EQ(find_help_file("VUVIDIV.AVU", dir / "usr/bin"), dir / "usr/bin/Vuvidiv.avu") << "beside first";
    EXPECT_TRUE(find_help_file("VODUVUD.ERU", dir / "usr/bin").empty());
}

TEST_F(HelpLookup, ANameWithADirectoryIsLookedUpOnlyThere)
{
    touch(programs() / "Vuvidiv.avu");
    fs::create_directory("sub");
    // The programs directory does hold this file, but a name that brings its own directory gets no
    // second place to look.
    EXPECT_TRUE(find_help_file("sub/Vuvidiv.avu", programs()).empty());
    // Case is still ignored in the last part of such a name, and an empty programs directory does
    // no harm here.
    EXPECT_EQ(find_help_file((programs() / "VUVIDIV.AVU").string(), fs::path()), programs() / "Vuvidiv.avu");
}

TEST_F(HelpLookup, DirectoriesAndMissingNamesAreNotHelpFiles)
{
    // One directory has the exact spelling and the other differs in case, so neither way of
    // matching may accept a directory.
    fs::create_directory("VODUVUD.ERU");
    fs::create_directory("voduvud.eru");
    EXPECT_TRUE(find_help_file("VODUVUD.ERU", programs()).empty());
    EXPECT_TRUE(find_help_file("", programs()).empty());
    EXPECT_TRUE(find_help_file("..", programs()).empty());
    // A directory that does not exist gives an empty path, the same answer as a missing file, and
    // no exception.
    EXPECT_TRUE(find_help_file("nothing/VODUVUD.ERU", programs()).empty());
}

TEST_F(HelpLookup, ReadsAFileAndRefusesOneTooLarge)
{
    std::ofstream("ok.hlp") << "#TOPIC 1 A\r\nText\r\n";
    const HelpParseResult ok = read_help_file("ok.hlp");
    ASSERT_TRUE(ok.document) << ok.error;
    EXPECT_EQ(ok.document->topics[0].pages[0].text, "Text");

    // The first line adds 11 bytes to a text that alone fills the limit, so the file is 11 bytes
    // too large. Its content is otherwise valid, which leaves the size as the reason for the
    // refusal.
    std::ofstream("big.hlp") << "#TOPIC 1 A\n" << std::string(max_help_file_bytes, 'x');
    const HelpParseResult big = read_help_file("big.hlp");
    EXPECT_FALSE(big.document);
    EXPECT_NE(big.error.find("larger"), std::string::npos);

    // A file that cannot be read comes back as a result without a document, like one with a syntax
    // error, so callers have one check for both.
    EXPECT_FALSE(read_help_file("missing.hlp").document);
}

// The shipped help files read without error and have the contents first and
// the slide show at context 13, with pages to step through.
TEST(ShippedHelpFiles, HaveContentsAndTheSlideShow)
{
    for (const char* name : {"Vuvidiv.avu", "Voduvud.eru"}) {
        SCOPED_TRACE(name);
        const HelpParseResult result = read_help_file(fs::path(ORBELO_SOURCE_DIR) / "dist" / name);
        ASSERT_TRUE(result.document) << "line " << result.error_line << ": " << result.error;
        const HelpDocument& d = *result.document;
        EXPECT_EQ(d.topics.front().number, 1u);
        const std::optional<std::size_t> slides = find_topic(d, 13);
        // find_topic may return nothing, so the test has to stop here before the index is used.
        ASSERT_TRUE(slides);
        EXPECT_GE(d.topics[*slides].pages.size(), 5u);
    }
}

// The help said Find marks the labels that begin with the word; the view
// marks those that contain it. And the German menu entry said "Diaschau"
// where the help says "Diashow".
TEST(ShippedHelpFiles, SayWhatTheProgramsDo)
{
    struct Case {
        const char* file;
        const char* menu_entry;  // the slide show's entry in pm_ini.inf
        const char* slide_show;  // the title of its topic: the word of the entry
        // Searched in the raw bytes, so a "\n" inside a phrase has to fall where the help file
        // breaks its line. Wrapping those paragraphs anew means changing the phrase here too.
        std::vector<const char*> said;
        std::vector<const char*> never_said;
    };
    const Case cases[] = {
        {"Vuvidiv.avu",
         "\"Orbelo slide show\"",
         "Slide show",
         {"Lines whose label\ncontains the word", "The lines whose labels contain it"},
         {"begins with the word", "begin with it"}},
        {"Voduvud.eru",
         "\"Orbelo Diashow\"",
         "Diashow",
         {"Linien, deren Bezeichnung das Wort enthält", "Die Linien, deren Bezeichnung das Wort enthält"},
         {"mit dem Wort beginnt", "damit beginnt", "Diaschau"}},
    };
    // Reads the bytes without decode_help_bytes, so the phrases with umlauts match when the file
    // has the same encoding as this source. A missing file gives an empty text, which passes the
    // check for unwanted phrases but fails the one for expected phrases.
    const auto text_of = [](const char* name) {
        std::ifstream in(fs::path(ORBELO_SOURCE_DIR) / "dist" / name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    const std::string group_file = text_of("pm_ini.inf");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const std::string text = text_of(c.file);
        for (const char* phrase : c.said)
            EXPECT_NE(text.find(phrase), std::string::npos) << phrase;
        for (const char* phrase : c.never_said)
            EXPECT_EQ(text.find(phrase), std::string::npos) << phrase;
        EXPECT_NE(group_file.find(c.menu_entry), std::string::npos) << c.menu_entry;
        // The file is read a second time through the parser, because the topic's title is compared
        // as the viewer gets it, not as a phrase somewhere in the text.
        const HelpParseResult read = read_help_file(fs::path(ORBELO_SOURCE_DIR) / "dist" / c.file);
        ASSERT_TRUE(read.document);
        const std::optional<std::size_t> slides = find_topic(*read.document, 13);
        ASSERT_TRUE(slides);
        EXPECT_EQ(read.document->topics[*slides].title, c.slide_show);
    }
}

}  // namespace
}  // namespace help
