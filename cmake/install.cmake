# The installed game finds its assets from where its program lies, so it runs from any prefix.
set(assets share/bluvo-post)
install(TARGETS bluvo-post RUNTIME DESTINATION bin)
install(DIRECTORY content/resources DESTINATION ${assets}/content)
install(DIRECTORY content/scenes DESTINATION ${assets}/content FILES_MATCHING PATTERN "*.yaml")
install(DIRECTORY ${DATA_DIR}/art DESTINATION ${assets} FILES_MATCHING PATTERN "*.png" PATTERN "*.json")
install(FILES ${Andika-Regular_FILE} ${Andika-Bold_FILE} ${DejaVuSans_FILE} DESTINATION ${assets}/fonts)
foreach(font sil-andika dejavu-core)
    install(FILES /usr/share/doc/fonts-${font}/copyright DESTINATION ${assets}/fonts RENAME ${font}.licence OPTIONAL)
endforeach()
install(FILES ${DATA_DIR}/art/app_icon/icon.png DESTINATION share/icons/hicolor/512x512/apps RENAME bluvo-post.png)

# The desktop entry names the program by its full path, which is known only when installing.
install(CODE "
    get_filename_component(program \"\${CMAKE_INSTALL_PREFIX}/bin/bluvo-post\" ABSOLUTE)
    configure_file(\"${PROJECT_SOURCE_DIR}/packaging/bluvo-post.desktop\" \"${PROJECT_BINARY_DIR}/bluvo-post.desktop\" @ONLY)")
install(FILES ${PROJECT_BINARY_DIR}/bluvo-post.desktop DESTINATION share/applications)
