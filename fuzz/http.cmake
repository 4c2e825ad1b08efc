# HTTP replies from the update and newsletter servers, as they arrive.
glimark_add_fuzzer(http_response SOURCES ${CMAKE_CURRENT_LIST_DIR}/HttpResponseFuzzer.cpp LIBS glimark_platform)
