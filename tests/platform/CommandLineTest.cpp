/*
 * Puts argument lists through a small command line with a repeatable value, a restricted value and
 * a flag, then checks the outcome, the returned text and what the callbacks received. Parse sets
 * up a new parser for each list and gathers the results in one Parsed.
 */
#include "platform/CommandLine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace rw::platform {
namespace {

struct Parsed {
    CommandLine::Result result;
    std::vector<std::string> names;
    bool quiet = false;
};

Parsed Parse(std::vector<const char*> args) {
    // The parser expects the program name first, as main receives it, so the tests list just what
    // follows.
    args.insert(args.begin(), "program");
    Parsed parsed;
    CommandLine line("program", "A program.");
    line.Value(
        "--name", "TEXT", "a name", "none",
        [&parsed](const std::string& v) {
            // Noted before it is judged, so a refused name is in the list as well.
            parsed.names.push_back(v);
            return v != "bad";
        },
        true);
    // Takes 1 and 2 alone, which makes 7 a refused value; the 3 is the default shown in the help.
    line.Value("--count", "N", "a count", "3", [](const std::string& v) { return v == "1" || v == "2"; });
    line.Flag("--quiet", "says nothing", [&parsed] { parsed.quiet = true; });
    parsed.result = line.Parse(static_cast<int>(args.size()), args.data());
    return parsed;
}

TEST(CommandLineTest, ValuesInBothSpellingsAndRepeatsInOrder) {
    const Parsed p = Parse({"--name", "a", "--quiet", "--name=b", "--count=2", "--name", "c"});
    EXPECT_EQ(p.result.outcome, CommandLine::Outcome::Run);
    EXPECT_EQ(p.names, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_TRUE(p.quiet);
}

TEST(CommandLineTest, TheFirstArgumentThatCannotBeUsedGivesOneLine) {
    // In the second case both values are unusable and the text names the earlier one. A bare word
    // counts as an unknown option.
    const std::pair<std::vector<const char*>, std::string> cases[] = {
        {{"--count", "7"}, "Option --count cannot take the value \"7\""},
        {{"--name", "bad", "--count", "7"}, "Option --name cannot take the value \"bad\""},
        {{"--count"}, "Option --count needs a value"},
        {{"--colour", "red"}, "Unknown option --colour"},
        {{"file.txt"}, "Unknown option file.txt"},
    };
    for (const auto& [args, line] : cases) {
        SCOPED_TRACE(line);
        const Parsed p = Parse(args);
        EXPECT_EQ(p.result.outcome, CommandLine::Outcome::Error);
        EXPECT_EQ(p.result.text, line);
        EXPECT_FALSE(p.quiet);
    }
}

TEST(CommandLineTest, HelpListsEveryOptionWithItsDefault) {
    for (const char* help : {"--help", "-h"}) {
        // Help is the outcome even after an option that has already been read.
        const Parsed p = Parse({"--count", "1", help});
        ASSERT_EQ(p.result.outcome, CommandLine::Outcome::Help);
        for (const char* shown : {"A program.", "--name TEXT", "a name (default: none)", "--count N",
                                  "a count (default: 3)", "--quiet", "--help"}) {
            EXPECT_NE(p.result.text.find(shown), std::string::npos) << shown << "\n" << p.result.text;
        }
    }
}

}  // namespace
}  // namespace rw::platform
