# The Debian package, made by `cpack -G DEB` in the build folder. Its library dependencies
# come from dpkg-shlibdeps (Debian's dpkg-dev); the fonts are only recommended, since the
# program runs with any font, though Liberation Sans gives the look it was laid out for.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME dendra-calendar)
set(CPACK_PACKAGE_VENDOR "Dendra Software")
set(CPACK_PACKAGE_CONTACT "Dendra Software <support@dendra.example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "calendar and diary with a note for every day")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://dendra.example.org")
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt's own translations give the buttons of its dialogs the language of the program's.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-liberation, qt6-translations-l10n")
# The long description under the summary; CPack indents its lines for the control file.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Dendra Calendar shows a month grid, the note of the selected day and an
always-visible To Do list side by side. Notes with two, three or four
exclamation marks colour their day yellow, red or green; annual events add
a text to every year from 1988 to 2038; a month prints on one landscape page
or to a PDF file. Everything is kept in one plain-text file.")

include(CPack)
