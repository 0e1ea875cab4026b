set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

add_compile_options(
  -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wno-sign-conversion -Woverloaded-virtual -Werror)

# Pitches are truncated, so a last-bit difference can become a semitone: every build must round
# alike. That rules out x87 arithmetic and fused multiply-adds.
add_compile_options(-msse2 -mfpmath=sse -ffp-contract=off)

if(ZINTRA_SANITIZERS)
  add_compile_options(
    -fsanitize=${ZINTRA_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_compile_definitions(_GLIBCXX_ASSERTIONS)
  add_link_options(-fsanitize=${ZINTRA_SANITIZERS})
endif()

if(WIN32)
  add_compile_definitions(NOMINMAX WIN32_LEAN_AND_MEAN _WIN32_WINNT=0x0601)
  add_link_options(-static)
  if(CMAKE_SIZEOF_VOID_P EQUAL 4)
    # A 32-bit host aligns the stack to 4 bytes only; SSE spills need 16.
    add_compile_options(-mincoming-stack-boundary=2)
  endif()
endif()
