# Every build tree has a `data` folder beside its programs: the content, the art baked from it, and the fonts.
set(DATA_DIR ${PROJECT_BINARY_DIR}/data)
file(MAKE_DIRECTORY ${DATA_DIR}/fonts)
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/content ${DATA_DIR}/content SYMBOLIC)

foreach(font Andika-Regular Andika-Bold DejaVuSans)
    find_file(${font}_FILE ${font}.ttf PATHS /usr/share/fonts/truetype PATH_SUFFIXES andika dejavu REQUIRED)
    file(CREATE_LINK ${${font}_FILE} ${DATA_DIR}/fonts/${font}.ttf SYMBOLIC)
endforeach()

add_subdirectory(tools/art_baker)
add_custom_target(art ALL
    COMMAND art_baker ${PROJECT_SOURCE_DIR}/content ${DATA_DIR}/art
    COMMENT "Baking the drawings that changed"
    VERBATIM)
