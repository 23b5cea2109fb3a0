# TinyXML, built for Windows from the sources that ./dev fetches.
set(CORVEXA_TINYXML_DIR "${PROJECT_SOURCE_DIR}/.tools/tinyxml" CACHE PATH "A folder with the sources of TinyXML 2.6.2")
if(NOT EXISTS "${CORVEXA_TINYXML_DIR}/tinyxml.cpp")
  message(FATAL_ERROR "No TinyXML in ${CORVEXA_TINYXML_DIR}. Run ./dev setup, or set CORVEXA_TINYXML_DIR.")
endif()

set(sources tinystr.cpp tinyxml.cpp tinyxmlerror.cpp tinyxmlparser.cpp)
list(TRANSFORM sources PREPEND "${CORVEXA_TINYXML_DIR}/")
add_library(kova_tinyxml STATIC ${sources})
set_target_properties(kova_tinyxml PROPERTIES EXPORT_NAME tinyxml)
target_include_directories(kova_tinyxml SYSTEM PUBLIC "$<BUILD_INTERFACE:${CORVEXA_TINYXML_DIR}>")
# Its assertions fire on damaged input, which has to be reported and not end the process.
target_compile_definitions(kova_tinyxml PRIVATE NDEBUG)
