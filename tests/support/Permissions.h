#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>

namespace quorl::testing {

// File permissions do not bind root, who runs CI. Called from a fixture's SetUp: as root it
// skips the test, which CTest runs once more as an unprivileged user
// (tests/support/run-unprivileged); there, running as root after all is a failure.
inline void skipWherePermissionsDoNotBind()
{
    if (::geteuid() != 0)
        return;
    if (std::getenv("QUORL_EXPECT_UNPRIVILEGED"))
        FAIL() << "meant to run as an unprivileged user, but runs as root";
    GTEST_SKIP() << "permissions do not bind root; CTest runs this again as an unprivileged user";
}

}  // namespace quorl::testing
