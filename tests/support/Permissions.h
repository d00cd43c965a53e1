#pragma once

#include <gtest/gtest.h>

#include <cstdlib>

#ifndef _WIN32
#include <unistd.h>
#endif

namespace quorl::test_support {

// File permissions do not bind root, who runs CI. Called from a fixture's SetUp: as root it
// skips the test, which CTest runs once more as an unprivileged user
// (tests/support/run-unprivileged); there, running as root after all is a failure. Windows
// has no such user: the read-only attribute binds everyone.
inline void skipWherePermissionsDoNotBind()
{
#ifndef _WIN32
    if (::geteuid() != 0)
        return;
    if (std::getenv("QUORL_EXPECT_UNPRIVILEGED"))
        FAIL() << "meant to run as an unprivileged user, but runs as root";
    GTEST_SKIP() << "permissions do not bind root; CTest runs this again as an unprivileged user";
#endif
}

}  // namespace quorl::test_support
