set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

# Every program lands beside the packed assets, which it finds through its own path.
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

set(CMAKE_CXX_FLAGS_RELEASE "-O2")
# The sanitizers' checks hide from g++ what is set where, so that it warns of unset values in the
# standard library's own code (<regex>, <functional>); the sanitizers themselves catch the real ones.
set(CMAKE_CXX_FLAGS_SANITIZED
    "-O1 -g1 -fno-omit-frame-pointer -fsanitize=address,undefined,float-cast-overflow \
     -fno-sanitize-recover=all -D_GLIBCXX_ASSERTIONS -Wno-maybe-uninitialized")
# For clang alone: the sanitizers as above, and the coverage that guides the fuzzers of fuzz/.
set(CMAKE_CXX_FLAGS_FUZZ
    "-O1 -g1 -fno-omit-frame-pointer -fsanitize=fuzzer-no-link,address,undefined,float-cast-overflow \
     -fno-sanitize-recover=all -D_GLIBCXX_ASSERTIONS")

add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -Wsuggest-override)
# This warning takes each source of a joined folder for a header. Clang has no such warning.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  add_compile_options(-Wno-subobject-linkage)
endif()
# No fused multiply-add, so that one seed gives one race on every machine.
add_compile_options(-ffp-contract=off)
add_compile_definitions(GLM_FORCE_CTOR_INIT GLM_FORCE_LEFT_HANDED FMT_SHARED)
# SDL asks for this, and the precompiled headers must agree with it.
add_compile_definitions(_REENTRANT)

find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()
