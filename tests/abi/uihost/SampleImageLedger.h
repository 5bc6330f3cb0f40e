#pragma once

// What the sample image library has made for the product and seen end: images, fonts that the caller owns, and the
// string blocks that it wrote into the product's descriptors, each of which should be released exactly once.
struct SampleImageLedger
{
    int imagesMade = 0;
    int imagesEnded = 0;
    int fontsMade = 0;
    int fontsEnded = 0;
    int blocksMade = 0;
    int blocksReleased = 0;
    // Released after their last reference had gone.
    int blocksReleasedAgain = 0;
    // Released here without being the library's.
    int blocksUnknown = 0;
};
