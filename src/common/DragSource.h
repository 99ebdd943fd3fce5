#pragma once
// placeholder, replaced by the drag-and-drop mechanism
