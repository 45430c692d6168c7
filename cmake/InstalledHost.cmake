# Steps of the installed-host tests, run with cmake -P (see InstalledHostTests.cmake).
#   STEP=install    install BUILD_DIR into WORK/staged, then move it to WORK/prefix:
#                   a package that still pointed at where it was installed breaks
#   STEP=package    configure, build and run the host through find_package(qarcore)
#   STEP=pkgconfig  the same through pkg-config's qarcore.pc
cmake_minimum_required(VERSION 3.25)

set(prefix ${WORK}/prefix)

function(run_checked what)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${what} failed (${rc})")
  endif()
endfunction()

if(STEP STREQUAL "install")
  set(staged ${WORK}/staged)
  file(REMOVE_RECURSE ${staged} ${prefix})
  run_checked("cmake --install" ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${staged})
  file(RENAME ${staged} ${prefix})
  foreach(f
      ${LIBDIR}/${SONAME}
      ${LIBDIR}/libqarcore.so
      ${LIBDIR}/cmake/qarcore/qarcoreConfig.cmake
      ${LIBDIR}/cmake/qarcore/qarcoreConfigVersion.cmake
      ${PKGCONFIGDIR}/qarcore.pc
      ${INCLUDEDIR}/qarcore/properties/Property.h)
    if(NOT EXISTS ${prefix}/${f})
      message(FATAL_ERROR "the install tree lacks ${f}")
    endif()
  endforeach()
  return()
endif()

if(NOT STEP MATCHES "^(package|pkgconfig)$")
  message(FATAL_ERROR "unknown STEP '${STEP}'")
endif()

set(build ${WORK}/host-${STEP})
file(REMOVE_RECURSE ${build})
set(configure ${CMAKE_COMMAND} -S ${HOST_SOURCE} -B ${build} -G ${GENERATOR}
  -DCMAKE_CXX_COMPILER=${CXX}
  -DCMAKE_BUILD_TYPE=${BUILD_TYPE}
  "-DCMAKE_CXX_FLAGS=${CXX_FLAGS}"
  "-DCMAKE_EXE_LINKER_FLAGS=${LINK_FLAGS}")
if(STEP STREQUAL "package")
  list(APPEND configure -DCMAKE_PREFIX_PATH=${prefix})
else()
  # Only the scratch prefix: a qarcore.pc elsewhere on the machine must not answer.
  set(configure ${CMAKE_COMMAND} -E env
    PKG_CONFIG_PATH=${prefix}/${PKGCONFIGDIR} PKG_CONFIG_LIBDIR=${prefix}/${PKGCONFIGDIR}
    ${configure} -DQARHOST_USE_PKGCONFIG=ON)
endif()
run_checked("configuring the host" ${configure})
run_checked("building the host" ${CMAKE_COMMAND} --build ${build})
run_checked("running the host"
  ${CMAKE_COMMAND} -E env LD_LIBRARY_PATH=${prefix}/${LIBDIR} ${build}/installed_host)
