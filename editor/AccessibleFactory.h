#pragma once

// Gives the window's own parts their accessible interfaces (the client area, the page and its
// image boxes, the status) in place of Qt's plain ones. Once per process; more calls do nothing.
void installAccessibleFactory();
