/*
 * Hands over to run_slideshow, whose result becomes the exit status.
 */
#include "slideshow/run_slideshow.h"

int main() { return slideshow::run_slideshow(); }
