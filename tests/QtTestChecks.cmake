cmake_minimum_required(VERSION 3.25)
# Fails when a test source uses QTest's own checks (QVERIFY, QCOMPARE, QTRY_…, QFAIL, QSKIP,
# QEXPECT_FAIL). They report to QTest's log, which these GoogleTest programs never print: a failing
# one returns from the test, which then passes, after waiting up to three times its timeout for a
# QTRY_ one. The GoogleTest checks with QTest::qWaitFor say the same and fail.
# Run as: cmake -DTESTS=<tests dir> -P QtTestChecks.cmake

file(GLOB_RECURSE sources LIST_DIRECTORIES false "${TESTS}/*.cpp" "${TESTS}/*.h")
set(check "(^|[^A-Za-z0-9_:])(QVERIFY[A-Z0-9_]*|QCOMPARE[A-Z0-9_]*|QTRY_[A-Z0-9_]+|QFAIL|QSKIP|QEXPECT_FAIL)[ \t]*\\(")
set(found)
foreach(source ${sources})
    file(READ "${source}" text)
    # A list's items are split at semicolons: the lines shown keep none.
    string(REPLACE ";" "," text "${text}")
    string(REPLACE "\n" ";" lines "${text}")
    foreach(line IN LISTS lines)
        if(line MATCHES "${check}")
            string(STRIP "${line}" line)
            list(APPEND found "${source}: ${line}")
        endif()
    endforeach()
endforeach()
if(found)
    list(JOIN found "\n" listed)
    message(FATAL_ERROR "QTest's checks in GoogleTest tests, whose failures pass unseen:\n${listed}")
endif()
