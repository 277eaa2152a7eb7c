#pragma once
// The program's SVG drawings, pictures and icons alike: each is parsed at most once a run,
// when a window first draws or tests it, and shared by every window that shows it.

class QIcon;
class QString;
class QSvgRenderer;

namespace vc {

// The parsed drawing at a resource path; nullptr when there is none or it does not parse.
QSvgRenderer* sharedDrawing(const QString& path);

// An icon that draws the drawing at path at whatever size is asked for, the way an icon
// read from an SVG file draws; the drawing is parsed when the icon is first drawn, so
// setting it as a window's icon parses nothing. A null icon when there is no such file; a
// file that does not parse gives an icon that draws nothing.
QIcon drawingIcon(const QString& path);

} // namespace vc
