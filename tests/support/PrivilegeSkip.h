#pragma once

#include <QtTest>

// Checks that need a right this machine may not give (chattr +i, mount) skip
// through QSKIP_PRIVILEGE. A program that skipped one and failed nothing then
// ends with kPrivilegeSkipCode, which CTest reports as "Skipped" (the test
// property SKIP_RETURN_CODE), so a run that could not make them is visible
// in its summary rather than counted as passed.
namespace privilege_skip
{
constexpr int kPrivilegeSkipCode = 77;

inline bool &skipped()
{
    static bool any = false;
    return any;
}

inline int result(int failures)
{
    return failures == 0 && skipped() ? kPrivilegeSkipCode : failures;
}

// For a program with a main() of its own (a child mode, say): run the tests
// and end with the skip code. tests/architecture/check_privilege_skip.py
// refuses a program that skips for want of privilege and ends otherwise.
inline int exec(QObject *test, int argc, char **argv)
{
    return result(QTest::qExec(test, argc, argv));
}
} // namespace privilege_skip

// The mark in the message lets tests/support/run_test.sh tell CTest, whatever
// the program's main() returns.
#define QSKIP_PRIVILEGE(reason)                                                                              \
    do {                                                                                                     \
        privilege_skip::skipped() = true;                                                                    \
        QSKIP("[needs privilege] " reason);                                                                  \
    } while (false)

// QTEST_MAIN and QTEST_GUILESS_MAIN with the skip code above.
#define QTEST_PRIVILEGE_MAIN(TestObject)                                                                     \
    int main(int argc, char *argv[])                                                                         \
    {                                                                                                        \
        const int failures = [&]() -> int { QTEST_MAIN_IMPL(TestObject) }();                                 \
        return privilege_skip::result(failures);                                                             \
    }
#define QTEST_PRIVILEGE_GUILESS_MAIN(TestObject)                                                             \
    int main(int argc, char *argv[])                                                                         \
    {                                                                                                        \
        const int failures = [&]() -> int {                                                                  \
            QCoreApplication app(argc, argv);                                                                \
            app.setAttribute(Qt::AA_Use96Dpi, true);                                                         \
            TestObject tc;                                                                                   \
            QTEST_SET_MAIN_SOURCE_PATH                                                                       \
            return QTest::qExec(&tc, argc, argv);                                                            \
        }();                                                                                                 \
        return privilege_skip::result(failures);                                                             \
    }
