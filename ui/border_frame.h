#pragma once

class QWidget;

namespace mrv::ui {

// Puts the element's five border pieces b1 to b5 around `content`, whatever its size: each piece keeps
// its corner as drawn and repeats the rest of its band, so the motifs keep their shape on long sides.
// The pieces are made for the 16-pixel band of the main window's frame. A window that frames several
// pictures names each frame's pieces with a letter of its own (c1 to c5 ...).
QWidget* framed(QWidget* content, char letter = 'b');

}  // namespace mrv::ui
