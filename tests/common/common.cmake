orbelo_add_test(common_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/format_number_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/parse_number_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/number_round_trip_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/read_field_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/cp1252_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/text_file_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/file_exists_test.cpp
  LIBRARIES orbelo_common)
