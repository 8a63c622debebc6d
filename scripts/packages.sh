# Package lists shared by ./run and ./test (sourced).
# What the program needs to build and run (Qt's translation tools with their CMake functions,
# Qt's own translations for the buttons of its dialogs, libsodium for the encrypted diary, and
# fontconfig's headers: the window program starts fontconfig on a thread of its own):
BUILD_PACKAGES=(g++ cmake ninja-build pkg-config qt6-base-dev libgl-dev libical-dev libacl1-dev libcups2-dev
                libgtest-dev libgmock-dev libbenchmark-dev fonts-liberation qt6-tools-dev
                qt6-l10n-tools qt6-translations-l10n libsodium-dev libfontconfig-dev)
# What only the tests need: a private X server and its tools for the end-to-end tests (xwd
# from x11-apps for screenshots, xmodmap for letters beyond ASCII, python3 for the harness), a
# CUPS scheduler with a cups-pdf queue for the printing test, the tools that build the Debian
# package (CPack's shlibdeps needs `file`) and validate the desktop files in it, clang with
# its sanitizer and libFuzzer runtimes for the fuzz target, Qt's private headers (a test
# switches the offscreen platform's accessibility on), and a session bus with the AT-SPI
# registry and its Python client for the screen-reader end-to-end test; Python's D-Bus and GLib
# bindings for the notification service that the login reminder's test runs on its own bus; a
# CalDAV server (Radicale), vdirsyncer and a CalDAV client for the sync folder's end-to-end test;
# and the age tool that the encrypted files are checked against.
TEST_PACKAGES=(xvfb xauth xdotool x11-utils x11-apps x11-xserver-utils openbox python3 poppler-utils
               cups printer-driver-cups-pdf dpkg-dev file desktop-file-utils appstream
               shared-mime-info groff-base clang libclang-rt-14-dev qt6-base-private-dev
               dbus at-spi2-core python3-pyatspi python3-dbus python3-gi radicale vdirsyncer
               python3-caldav age)
