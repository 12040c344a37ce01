#pragma once

class QWidget;

/// Gives \a window the frame of a fixed dialog: a title bar with the close
/// button and no minimise or maximise button. When the window already has its
/// layout, the layout also fixes its size. Call it at the end of the
/// constructor: changing the frame of a shown window hides it.
void makeFixedDialog(QWidget *window);
