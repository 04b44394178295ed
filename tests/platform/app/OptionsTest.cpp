/*
 * Feeds argument lists to ParseOptions and checks the options or the error that comes back. An
 * empty error means success; otherwise it is one line that names the offending argument. Values
 * can follow as the next argument or after an equals sign, and both forms go through the same
 * checks, including the one against giving an option twice.
 */
#include <gtest/gtest.h>

#include "platform/app/Options.h"

namespace sw {
namespace {

TEST(Options, ReadsEveryOption) {
    auto r = ParseOptions({"--headless", "--seconds", "600", "--seed=42", "--save-dir", "/tmp/s",
                           "--data-dir", "assets", "--summary", "--size", "720x1280"});
    // This has to stop the test on an error, since the optionals below are read without asking
    // whether they hold a value.
    ASSERT_EQ(r.error, "");
    EXPECT_TRUE(r.options.headless);
    EXPECT_DOUBLE_EQ(*r.options.seconds, 600);
    EXPECT_EQ(*r.options.seed, 42u);
    EXPECT_EQ(r.options.saveDir, "/tmp/s");
    EXPECT_EQ(r.options.dataDir, "assets");
    EXPECT_TRUE(r.options.summary);
    EXPECT_EQ(r.options.size, (ScreenSize{720, 1280}));
    EXPECT_EQ(ParseOptions({"--size=1080x1920"}).options.size, (ScreenSize{1080, 1920}));
    // An option that was not given stays an empty optional, so the caller can tell it from a value
    // that was chosen.
    EXPECT_FALSE(ParseOptions({}).options.size);
    EXPECT_TRUE(ParseOptions({"--drive", "--headless", "--seed", "1"}).options.drive);
    EXPECT_FALSE(ParseOptions({}).options.drive);
    EXPECT_FALSE(ParseOptions({}).options.quality);
}

TEST(Options, QualityNamesEachLevel) {
    const std::pair<const char*, QualityTier> cases[] = {
        {"low", QualityTier::Low}, {"mid", QualityTier::Mid}, {"high", QualityTier::High}};
    for (const auto& [name, tier] : cases) {
        EXPECT_EQ(ParseOptions({"--quality", name}).options.quality, tier) << name;
        EXPECT_EQ(ParseOptions({std::string("--quality=") + name}).options.quality, tier) << name;
    }
}

TEST(Options, BadOptionsNameWhatIsWrong) {
    struct Case {
        std::vector<std::string> args;
        std::string fragment;
    };
    // The cases cover unknown names, missing or unwanted values, bad numbers, repeats and options
    // that exclude each other. "nan" is refused although common number parsers accept it. Names
    // and the x in a size are case-sensitive, so "Low" and "1080X1920" fail. A long and a short
    // spelling count as the same option, so "--help" with "-h" is a repeat, and conflicts with
    // --drive are found in either order.
    const Case cases[] = {
        {{"--frobnicate"}, "--frobnicate"},
        {{"--seconds"}, "--seconds needs a value"},
        {{"--seconds", "ten"}, "'ten'"},
        {{"--seconds", "-1"}, "--seconds"},
        {{"--seconds", "nan"}, "--seconds"},
        {{"--seed", "1.5"}, "--seed"},
        {{"--seed", "-3"}, "--seed"},
        {{"--headless=yes"}, "--headless takes no value"},
        {{"--save-dir="}, "--save-dir"},
        {{"stray"}, "'stray'"},
        {{"--seed", "1", "--seed=2"}, "--seed is given twice"},
        {{"--help", "-h"}, "--help is given twice"},
        {{"--size", "1080"}, "'1080'"},
        {{"--size", "0x1920"}, "--size"},
        {{"--size", "1080x"}, "--size"},
        {{"--size", "-5x10"}, "--size"},
        {{"--size", "10x10x10"}, "--size"},
        {{"--size", "99999x10"}, "--size"},
        {{"--size", "1080X1920"}, "--size"},
        {{"--size"}, "--size needs a value"},
        {{"--size", "10x10", "--size=20x20"}, "--size is given twice"},
        {{"--quality", "ultra"}, "--quality needs low, mid or high, not 'ultra'"},
        {{"--quality", "Low"}, "'Low'"},
        {{"--quality"}, "--quality needs a value"},
        {{"--drive=1"}, "--drive takes no value"},
        {{"--drive", "--seconds", "5"}, "--seconds does not go with --drive"},
        {{"--screenshot", "a.png", "--drive"}, "--screenshot does not go with --drive"},
        {{"--drive", "--summary"}, "--summary does not go with --drive"},
    };
    for (const auto& c : cases) {
        auto r = ParseOptions(c.args);
        // An accepted list leaves the error empty, where the fragment can't be found, so this also
        // catches bad input that gets through.
        EXPECT_NE(r.error.find(c.fragment), std::string::npos) << c.args[0] << " -> " << r.error;
        EXPECT_EQ(r.error.find('\n'), std::string::npos);  // one line
    }
}

TEST(Options, AScreenshotWithoutSecondsRunsTwoSeconds) {
    auto r = ParseOptions({"--screenshot", "out.png"});
    // value_or(0) turns a missing default into a plain failed comparison instead of a read of an
    // empty optional.
    EXPECT_DOUBLE_EQ(r.options.seconds.value_or(0), 2.0);
}

}  // namespace
}  // namespace sw
