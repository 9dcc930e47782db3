# Libraries from Debian's packages (see tools/setup.sh).
find_package(PkgConfig REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(nlohmann_json 3 REQUIRED)
find_package(Threads REQUIRED)

# --- Bullet (rigid-body physics, engine/physics) ---
# CMake's own FindBullet module: the package's CONFIG files give paths
# relative to a prefix that does not resolve on Debian. Wrapped in an imported
# target so its headers come in as SYSTEM includes (they are not warning-clean).
find_package(Bullet REQUIRED)
add_library(Bullet::Bullet INTERFACE IMPORTED)
set_target_properties(Bullet::Bullet PROPERTIES
  INTERFACE_INCLUDE_DIRECTORIES "${BULLET_INCLUDE_DIRS}"
  INTERFACE_LINK_LIBRARIES "${BULLET_LIBRARIES}")
# --- end Bullet ---

# --- Host layer: JNI headers for the Android adapter (built on every machine
# against the JDK), Java for its test activity ---
if(NOT DEFINED ENV{JAVA_HOME} AND EXISTS /usr/lib/jvm/java-17-openjdk-amd64)
  set(ENV{JAVA_HOME} /usr/lib/jvm/java-17-openjdk-amd64)
endif()
find_package(JNI REQUIRED COMPONENTS JVM)
find_package(Java REQUIRED COMPONENTS Development)
include(UseJava)
# --- end host layer ---

# --- Render, window and text: SDL2 (window, events, GL context and the GL
# function loader; GL itself is looked up at run time, nothing links libGL)
# and stb (image_write, truetype, rect_pack; header-only, from /usr/include/stb) ---
if(NOT TARGET SDL2::SDL2)
  find_package(SDL2 REQUIRED)
endif()
# --- end render ---

# --- Sound: SDL2_mixer (engine/audio/sdl_mixer_audio_backend.cpp) ---
find_package(SDL2_mixer REQUIRED)
# --- end sound ---
