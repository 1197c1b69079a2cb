# cmake -DBUILD_DIR=<built tree> -DWORK_DIR=<scratch> -P InstallCheck.cmake
# Installs the built tree with DESTDIR under WORK_DIR, checks the layout, and runs the installed game
# headless from a folder of its own to a screenshot.
cmake_minimum_required(VERSION 3.25)
set(stage ${WORK_DIR}/stage)
set(prefix /usr)
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR}/elsewhere)

set(ENV{DESTDIR} ${stage})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix}
  OUTPUT_QUIET RESULT_VARIABLE rc)
unset(ENV{DESTDIR})
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${rc}")
endif()

set(root ${stage}${prefix})
foreach(file bin/velmora share/velmora/assets/fonts/DejaVuSans.ttf share/velmora/resources
             share/applications/velmora.desktop share/icons/hicolor/256x256/apps/velmora.png
             share/icons/hicolor/48x48/apps/velmora.png share/metainfo/io.velmora.velmora.metainfo.xml
             share/doc/velmora/LICENSE-DejaVu.txt)
  if(NOT EXISTS ${root}/${file})
    message(FATAL_ERROR "not installed: ${prefix}/${file}")
  endif()
endforeach()

set(shot ${WORK_DIR}/installed.png)
execute_process(COMMAND ${root}/bin/velmora --headless --seconds 2 --data-dir ${WORK_DIR}/data --screenshot ${shot}
  WORKING_DIRECTORY ${WORK_DIR}/elsewhere RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT rc EQUAL 0 OR NOT EXISTS ${shot})
  message(FATAL_ERROR "the installed game did not run (${rc}):\n${out}")
endif()
file(SIZE ${shot} bytes)
message(STATUS "installed game ran from ${WORK_DIR}/elsewhere: ${shot} (${bytes} bytes)")
