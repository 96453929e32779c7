// The picture decoder, built from its source into the icon's target: the library that the game links to is built
// without the fuzzer's coverage and the sanitizers' checks, so neither would see inside it. The program's own
// definitions take the place of the library's.
#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>
