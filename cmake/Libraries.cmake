find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

# Each becomes the target PkgConfig::<module>.
foreach(module
    libcurl jsoncpp minizip glesv2 egl sdl2 SDL2_mixer SDL2_image freetype2 expat
    sqlite3 cpp-httplib librsvg-2.0 pangocairo zlib)
  pkg_check_modules(${module} REQUIRED IMPORTED_TARGET ${module})
endforeach()

find_package(Java 17 REQUIRED COMPONENTS Development)
# The JNI headers and library of the very JDK whose compiler builds the shell.
file(REAL_PATH ${Java_JAVAC_EXECUTABLE} javac)
string(REGEX REPLACE "/bin/javac$" "" JAVA_HOME ${javac})
find_package(JNI REQUIRED COMPONENTS JVM)
