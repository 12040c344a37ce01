#pragma once

class QWidget;

/// Gives \a window the frame of a fixed dialog: a title bar with the close
/// button and no minimise or maximise button. When the window already has its
/// layout, the layout also fixes its size. Call it at the end of the
/// constructor: changing the frame of a shown window hides it.
void makeFixedDialog(QWidget *window);

/// Sizes \a window for all it shows, before it is shown: a window with the
/// frame of a fixed dialog gets a fixed size that holds its contents (it
/// follows them when they change); any other window can grow but never
/// becomes smaller than its size hint, nor is its minimum larger than the
/// screen's free area. A window that fixed its own size keeps it.
void fitToContents(QWidget *window);
