# Package lists shared by ./run and ./test (sourced).
# What the program needs to build and run:
BUILD_PACKAGES=(g++ cmake ninja-build pkg-config qt6-base-dev libgl-dev libical-dev libcups2-dev
                libgtest-dev libgmock-dev libbenchmark-dev fonts-liberation)
# What only the tests need: a private X server and its tools for the end-to-end tests (xwd
# from x11-apps for screenshots, xmodmap for letters beyond ASCII, python3 for the harness), a
# CUPS scheduler with a cups-pdf queue for the printing test, the tools that build the Debian
# package (CPack's shlibdeps needs `file`) and validate the desktop files in it, and clang with
# its sanitizer and libFuzzer runtimes for the fuzz target.
TEST_PACKAGES=(xvfb xauth xdotool x11-utils x11-apps x11-xserver-utils openbox python3 poppler-utils
               cups printer-driver-cups-pdf dpkg-dev file desktop-file-utils appstream
               shared-mime-info groff-base clang libclang-rt-14-dev)
