# The DLL, the headers, the libraries and the package that find_package(kova) reads.
install(TARGETS corvexa LIBRARY DESTINATION bin)
install(TARGETS kova kova_tinyxml EXPORT kova ARCHIVE DESTINATION lib INCLUDES DESTINATION include)
install(DIRECTORY src/kova DESTINATION include FILES_MATCHING PATTERN "*.h")
install(EXPORT kova NAMESPACE kova:: FILE kovaConfig.cmake DESTINATION lib/cmake/kova)

include(CMakePackageConfigHelpers)
write_basic_package_version_file(kovaConfigVersion.cmake COMPATIBILITY SameMajorVersion)
install(FILES "${PROJECT_BINARY_DIR}/kovaConfigVersion.cmake" DESTINATION lib/cmake/kova)
