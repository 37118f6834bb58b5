// The library's animation player believes the sizes in a file, and crashes on false ones.
#pragma once

// True if the file has frames that fit the screen, each of them lies inside the file, and each
// chunk inside its frame. What the chunks hold is the player's to check.
bool playable(const char *namn);
