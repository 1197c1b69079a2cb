# The layers: which source folders each folder may include ("engine/Node.h") and link.
# app → screens → shell → doll, sdk → foundation → skeleton, ui → engine; platform beside engine
# (it uses only engine; the layers from foundation up may use it). Rules are per folder, so new
# files need nothing here. tests/ and bench/ may use everything.
set(VELMORA_LAYERS engine platform ui skeleton foundation doll sdk shell screens app tools/assetgen)
set(VELMORA_LAYER_engine "")
set(VELMORA_LAYER_platform engine)
set(VELMORA_LAYER_ui engine)
set(VELMORA_LAYER_skeleton ui engine)  # a skeleton can be drawn as a UI graphic
set(VELMORA_LAYER_foundation skeleton ui engine platform)
set(VELMORA_LAYER_doll foundation skeleton ui engine platform)
set(VELMORA_LAYER_sdk foundation skeleton ui engine platform)
set(VELMORA_LAYER_shell doll sdk foundation skeleton ui engine platform)
set(VELMORA_LAYER_screens shell doll sdk foundation skeleton ui engine platform)
set(VELMORA_LAYER_app screens shell doll sdk foundation skeleton ui engine platform)
# The asset generator builds before the game and links none of it: header-only tables only.
set(VELMORA_LAYER_tools/assetgen doll)

# Gives `target` an include folder that shows only its own folder and `folders` (each as a link to
# the source folder), so an include of any other folder does not compile. A library's folder
# reaches the libraries that link it through its PUBLIC include directory.
function(velmora_include_tree target scope)
  set(tree ${PROJECT_BINARY_DIR}/include/${target})
  file(MAKE_DIRECTORY ${tree})
  foreach(folder ${ARGN})
    get_filename_component(parent ${tree}/${folder} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${tree}/${folder} SYMBOLIC)
  endforeach()
  target_include_directories(${target} ${scope} ${tree})
endfunction()

# Stops the configure when `folder` links a game library its layer may not use.
function(velmora_check_links folder)
  foreach(dep ${ARGN})
    if(dep IN_LIST VELMORA_LAYERS AND NOT dep IN_LIST VELMORA_LAYER_${folder})
      message(FATAL_ERROR "${folder} may not link ${dep}: allowed are '${VELMORA_LAYER_${folder}}' "
                          "(cmake/Layers.cmake)")
    endif()
  endforeach()
endfunction()
