# Lays out build/game/: dat/ and dat2/ from data/, and pic/, bgm/, se/ from the asset generator.
file(MAKE_DIRECTORY ${VELMORA_GAME_DIR}/dat ${VELMORA_GAME_DIR}/dat2 ${VELMORA_GAME_DIR}/pic
     ${VELMORA_GAME_DIR}/bgm ${VELMORA_GAME_DIR}/se)

file(GLOB_RECURSE VELMORA_DATA_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/data/*)
set(VELMORA_DATA_STAMP ${CMAKE_BINARY_DIR}/data.stamp)
add_custom_command(
  OUTPUT ${VELMORA_DATA_STAMP}
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${CMAKE_SOURCE_DIR}/data ${VELMORA_GAME_DIR}
  COMMAND ${CMAKE_COMMAND} -E touch ${VELMORA_DATA_STAMP}
  DEPENDS ${VELMORA_DATA_FILES}
  COMMENT "Copying authored data into the game folder")
add_custom_target(velmora_data ALL DEPENDS ${VELMORA_DATA_STAMP})

if(EXISTS ${CMAKE_SOURCE_DIR}/tools/assetgen/CMakeLists.txt)
  add_subdirectory(tools/assetgen)
endif()
