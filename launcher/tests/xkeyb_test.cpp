/*
 * Checks plan_xkeyb, which turns an xkeyb command line into arguments for a keymap loader. It gets
 * the arguments, whether it runs on a Linux console, and a predicate that says whether a path
 * exists. Off a console it refuses with a nonzero code and no arguments. On a console it maps a
 * layout path or /U to loader arguments, or gives a code for a missing file or no argument.
 */
#include <gtest/gtest.h>

#include "xkeyb.h"

namespace launcher {
namespace {

TEST(Xkeyb, ChangesNothingOffALinuxConsole) {
    // Answers true for every path, so the refusals below come from the console flag alone and
    // never from a missing file.
    auto never = [](const std::string&) { return true; };
    xkeyb_outcome out = plan_xkeyb({".\\fonts\\CP850.key"}, false, never);
    EXPECT_NE(out.code, 0);
    EXPECT_TRUE(out.loader_args.empty());
    EXPECT_NE(out.message.find("only be changed on a Linux console"), std::string::npos);
    EXPECT_TRUE(plan_xkeyb({"/U"}, false, never).loader_args.empty());
}

TEST(Xkeyb, OnAConsoleHandsTheLayoutToTheKeymapLoader) {
    std::string asked;
    auto exists = [&](const std::string& p) {
        asked = p;
        return p == "./fonts/CP850.key";
    };
    xkeyb_outcome load = plan_xkeyb({".\\fonts\\CP850.key"}, true, exists);
    // The DOS-style backslashes become slashes before the existence check, and the leading "--"
    // ends the loader's options before the path.
    EXPECT_EQ(load.loader_args, (std::vector<std::string>{"--", "./fonts/CP850.key"}));
    // /U is accepted in either case and asks the loader for -d.
    EXPECT_EQ(plan_xkeyb({"/U"}, true, exists).loader_args, std::vector<std::string>{"-d"});
    EXPECT_EQ(plan_xkeyb({"/u"}, true, exists).loader_args, std::vector<std::string>{"-d"});

    // A path the predicate denies gives code 2, and no argument at all gives code 1, both with no
    // loader arguments.
    xkeyb_outcome missing = plan_xkeyb({"nothere.key"}, true, exists);
    EXPECT_EQ(missing.code, 2);
    EXPECT_TRUE(missing.loader_args.empty());
    xkeyb_outcome usage = plan_xkeyb({}, true, exists);
    EXPECT_EQ(usage.code, 1);
    EXPECT_TRUE(usage.loader_args.empty());
}

}  // namespace
}  // namespace launcher
