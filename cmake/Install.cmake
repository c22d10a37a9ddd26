# The game looks for its assets in ../share/emberfield, relative to itself, so the prefix may be moved.
install(TARGETS emberfield DESTINATION bin)
install(DIRECTORY ${EMBERFIELD_ASSETS} DESTINATION share/emberfield)
