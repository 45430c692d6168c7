# Install tree of the library: the shared library with its SONAME, the
# public headers under include/qarcore/ in their folder layout, a CMake
# package (find_package(qarcore CONFIG) -> qarcore::qarcore) and qarcore.pc.
# Every installed file names its neighbours by relative paths, so a prefix
# can be moved or packaged as a whole.
include(CMakePackageConfigHelpers)

set(QARCORE_INSTALL_CMAKEDIR ${CMAKE_INSTALL_LIBDIR}/cmake/qarcore
  CACHE STRING "Where the CMake package of qarcore is installed, below the prefix")
set(QARCORE_INSTALL_PKGCONFIGDIR ${CMAKE_INSTALL_LIBDIR}/pkgconfig
  CACHE STRING "Where qarcore.pc is installed, below the prefix")

install(TARGETS qarcore EXPORT qarcoreTargets
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
  ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
  RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

# Headers are matched when installing, not listed here, so a header added to
# any library folder is installed without touching this file.
foreach(dir ${QARCORE_LIBRARY_FOLDERS})
  install(DIRECTORY ${PROJECT_SOURCE_DIR}/${dir}/
    DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/qarcore/${dir}
    FILES_MATCHING PATTERN "*.h" PATTERN "*.hpp" PATTERN "*.inl")
endforeach()

install(EXPORT qarcoreTargets
  NAMESPACE qarcore::
  FILE qarcoreTargets.cmake
  DESTINATION ${QARCORE_INSTALL_CMAKEDIR})

configure_package_config_file(${CMAKE_CURRENT_LIST_DIR}/qarcoreConfig.cmake.in
  ${PROJECT_BINARY_DIR}/qarcoreConfig.cmake
  INSTALL_DESTINATION ${QARCORE_INSTALL_CMAKEDIR})
write_basic_package_version_file(${PROJECT_BINARY_DIR}/qarcoreConfigVersion.cmake
  VERSION ${PROJECT_VERSION}
  COMPATIBILITY SameMajorVersion)
install(FILES
  ${PROJECT_BINARY_DIR}/qarcoreConfig.cmake
  ${PROJECT_BINARY_DIR}/qarcoreConfigVersion.cmake
  DESTINATION ${QARCORE_INSTALL_CMAKEDIR})

# qarcore.pc finds its prefix from its own folder (pkg-config's ${pcfiledir}).
if(IS_ABSOLUTE "${QARCORE_INSTALL_PKGCONFIGDIR}")
  set(QARCORE_PC_PREFIX "${CMAKE_INSTALL_PREFIX}")
else()
  file(RELATIVE_PATH _pc_to_prefix "/prefix/${QARCORE_INSTALL_PKGCONFIGDIR}" "/prefix")
  string(REGEX REPLACE "/$" "" _pc_to_prefix "${_pc_to_prefix}")
  set(QARCORE_PC_PREFIX "\${pcfiledir}/${_pc_to_prefix}")
endif()
foreach(var LIBDIR INCLUDEDIR)
  if(IS_ABSOLUTE "${CMAKE_INSTALL_${var}}")
    set(QARCORE_PC_${var} "${CMAKE_INSTALL_${var}}")
  else()
    set(QARCORE_PC_${var} "\${prefix}/${CMAKE_INSTALL_${var}}")
  endif()
endforeach()
# Boost has no .pc file of its own; name its folder unless the compiler
# already searches it.
set(QARCORE_PC_BOOST_CFLAGS "")
foreach(inc ${Boost_INCLUDE_DIRS})
  if(NOT inc IN_LIST CMAKE_CXX_IMPLICIT_INCLUDE_DIRECTORIES)
    string(APPEND QARCORE_PC_BOOST_CFLAGS " -I${inc}")
  endif()
endforeach()
configure_file(${CMAKE_CURRENT_LIST_DIR}/qarcore.pc.in ${PROJECT_BINARY_DIR}/qarcore.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/qarcore.pc DESTINATION ${QARCORE_INSTALL_PKGCONFIGDIR})
