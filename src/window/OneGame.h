#pragma once
// One game at a time on a desktop: a second start - a launcher's Play pressed
// twice - brings the running game to the front and ends. Each player's
// desktop session has its own game; a game that crashed leaves nothing that
// stops the next one (the system lets go of what it held).

namespace orv::ui {

class GameWindow;

// Before any window: whether a game already runs on this desktop. When it
// does it has been asked to come forward, and this start is to end.
bool HandedToRunningGame();

// Once the game's window exists: it comes forward, un-minimized and with
// the focus, whenever a later start hands over to it.
void ComeForwardOnSecondStart(GameWindow& window);

}  // namespace orv::ui
