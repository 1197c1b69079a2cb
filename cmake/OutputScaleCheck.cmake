# cmake -DGAME=<velmora> -DWORK_DIR=<scratch> -P OutputScaleCheck.cmake
# The game headless at two output pixels per window point, as on a 2x display: a pointer tap given in
# window points lands on the home screen's Dress Up button (a script then taps an element only the
# dress-up screen has), and screenshots are the window's size in points unless asked for the output.
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR}/data)
# No start-up house ad over home: nobody is there to close it.
file(WRITE ${WORK_DIR}/data/ad_network.json "{\"app_open\": {\"fill_rate\": 0}}\n")
file(WRITE ${WORK_DIR}/dressup.script "wait 8\ntap GameUndoBtn\n")

function(png_size file out)
  file(READ ${file} header OFFSET 16 LIMIT 8 HEX)
  string(SUBSTRING ${header} 0 8 w)
  string(SUBSTRING ${header} 8 8 h)
  math(EXPR w "0x${w}")
  math(EXPR h "0x${h}")
  set(${out} "${w}x${h}" PARENT_SCOPE)
endfunction()

# Home's Dress Up button is at (402, 857) in points of the 540x960 window; the tap comes at 6 s.
execute_process(COMMAND ${GAME} --headless --output-scale 2 --seconds 9 --tap 402,857@360
                        --script ${WORK_DIR}/dressup.script --data-dir ${WORK_DIR}/data
                        --screenshot ${WORK_DIR}/window.png
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the tap in window points did not reach the dress-up screen (${rc}):\n${out}")
endif()
if(NOT out MATCHES "window: 540x960 points drawn at 1080x1920 pixels")
  message(FATAL_ERROR "the output is not twice the window:\n${out}")
endif()
png_size(${WORK_DIR}/window.png size)
if(NOT size STREQUAL "540x960")
  message(FATAL_ERROR "the screenshot is ${size}, not the window's 540x960 points")
endif()

execute_process(COMMAND ${GAME} --headless --output-scale 2 --frames 2 --screenshot-scale output
                        --data-dir ${WORK_DIR}/data --screenshot ${WORK_DIR}/output.png
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
png_size(${WORK_DIR}/output.png size)
if(NOT rc EQUAL 0 OR NOT size STREQUAL "1080x1920")
  message(FATAL_ERROR "--screenshot-scale output gave ${size} (${rc}), not 1080x1920:\n${out}")
endif()
