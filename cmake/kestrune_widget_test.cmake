# kestrune_widget_test(name SOURCES files... [LIBS targets...] [PLATFORM qpa] [TIMEOUT seconds]):
# a test program that makes Qt widgets, linked with Qt Test, run on QT_QPA_PLATFORM (offscreen
# unless PLATFORM says otherwise) and labelled `widget`, so CI runs it under valgrind.
function(kestrune_widget_test name)
  cmake_parse_arguments(PARSE_ARGV 1 ARG "" "PLATFORM;TIMEOUT" "SOURCES;LIBS")
  if(NOT ARG_PLATFORM)
    set(ARG_PLATFORM offscreen)
  endif()
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} Qt6::Test Qt6::Widgets)
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT QT_QPA_PLATFORM=${ARG_PLATFORM}
    LABELS widget)
  if(ARG_TIMEOUT)
    set_tests_properties(${name} PROPERTIES TIMEOUT ${ARG_TIMEOUT})
  endif()
endfunction()
