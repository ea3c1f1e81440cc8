include(CMakePackageConfigHelpers)

# Installed executables find the installed library relative to themselves, so a prefix can be
# chosen at install time and moved afterwards.
file(RELATIVE_PATH _vx_bin_to_lib "/p/${CMAKE_INSTALL_BINDIR}" "/p/${CMAKE_INSTALL_LIBDIR}")
set(VXKIT_INSTALL_RPATH "$ORIGIN/${_vx_bin_to_lib}")

install(TARGETS vxkit EXPORT vxkitTargets
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
  ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
  RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY include/vxkit DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
install(EXPORT vxkitTargets NAMESPACE vxkit:: DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/vxkit)

configure_package_config_file(cmake/vxkitConfig.cmake.in
  ${PROJECT_BINARY_DIR}/vxkitConfig.cmake
  INSTALL_DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/vxkit)
write_basic_package_version_file(${PROJECT_BINARY_DIR}/vxkitConfigVersion.cmake
  COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/vxkitConfig.cmake ${PROJECT_BINARY_DIR}/vxkitConfigVersion.cmake
  DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/vxkit)

file(RELATIVE_PATH VXKIT_PC_INCLUDE_REL "/p/${CMAKE_INSTALL_LIBDIR}/pkgconfig" "/p/${CMAKE_INSTALL_INCLUDEDIR}")
configure_file(cmake/vxkit.pc.in ${PROJECT_BINARY_DIR}/vxkit.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/vxkit.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
