# Proves the install tree: one test installs this build into a scratch prefix,
# two more build and run tests/installed-host against it, once through the
# CMake package and once through pkg-config. A host of a sanitized build is
# built with the same sanitizer flags, so both share one runtime.
set(_work ${PROJECT_BINARY_DIR}/installed-host)
set(_script ${CMAKE_CURRENT_LIST_DIR}/InstalledHost.cmake)
set(_cxx_flags "")
set(_link_flags "")
if(QARCORE_SANITIZE)
  string(JOIN " " _cxx_flags ${QARCORE_SANITIZE_COMPILE_FLAGS})
  string(JOIN " " _link_flags ${QARCORE_SANITIZE_LINK_FLAGS})
endif()
set(_common
  -DWORK=${_work}
  -DLIBDIR=${CMAKE_INSTALL_LIBDIR}
  -DINCLUDEDIR=${CMAKE_INSTALL_INCLUDEDIR}
  -DPKGCONFIGDIR=${QARCORE_INSTALL_PKGCONFIGDIR})

add_test(NAME installed_host.install
  COMMAND ${CMAKE_COMMAND} -DSTEP=install ${_common}
    -DBUILD_DIR=${PROJECT_BINARY_DIR}
    -DSONAME=$<TARGET_SONAME_FILE_NAME:qarcore>
    -P ${_script})
set_tests_properties(installed_host.install PROPERTIES
  FIXTURES_SETUP qarcore_installed TIMEOUT 300)

foreach(way package pkgconfig)
  add_test(NAME installed_host.${way}
    COMMAND ${CMAKE_COMMAND} -DSTEP=${way} ${_common}
      -DHOST_SOURCE=${PROJECT_SOURCE_DIR}/tests/installed-host
      -DGENERATOR=${CMAKE_GENERATOR}
      -DCXX=${CMAKE_CXX_COMPILER}
      -DBUILD_TYPE=${CMAKE_BUILD_TYPE}
      "-DCXX_FLAGS=${_cxx_flags}"
      "-DLINK_FLAGS=${_link_flags}"
      -P ${_script})
  set_tests_properties(installed_host.${way} PROPERTIES
    FIXTURES_REQUIRED qarcore_installed TIMEOUT 300)
endforeach()
