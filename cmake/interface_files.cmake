# The fonts, which come from packages, and the rasters of our own pictures.

foreach(font BODY:Lato-Bold.ttf STRONG:Lato-Black.ttf TITLE:Vollkorn-Black.ttf ICONS:materialdesignicons-webfont.ttf)
  string(REPLACE ":" ";" font ${font})
  list(GET font 0 role)
  list(GET font 1 file)
  find_file(VARNOKAST_FONT_${role} ${file} REQUIRED PATHS /usr/share/fonts/truetype
            PATH_SUFFIXES lato vollkorn materialdesignicons-webfont)
  target_compile_definitions(ui_objects PRIVATE VARNOKAST_FONT_${role}="${VARNOKAST_FONT_${role}}")
endforeach()

find_program(RSVG_CONVERT rsvg-convert REQUIRED)
file(GLOB_RECURSE drawings CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR}/content ${CMAKE_SOURCE_DIR}/content/pictures/*.svg)
foreach(drawing ${drawings})
  cmake_path(REPLACE_EXTENSION drawing png OUTPUT_VARIABLE raster)
  add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/${raster} DEPENDS ${CMAKE_SOURCE_DIR}/content/${drawing}
                     COMMAND ${RSVG_CONVERT} --output ${CMAKE_BINARY_DIR}/${raster} ${CMAKE_SOURCE_DIR}/content/${drawing}
                     COMMENT "Rasterising ${drawing}")
  list(APPEND rasters ${CMAKE_BINARY_DIR}/${raster})
endforeach()
add_custom_target(pictures DEPENDS ${rasters})
add_dependencies(ui_objects pictures)
