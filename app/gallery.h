#pragma once
// The gallery: every screen and panel of the shell, offscreen, in Chinese
// and English on two phone shapes, written as PNGs named
// <screen>_<language>_<shape>.png; and the few of them the README shows.
#include <string>
#include <vector>

#include "app/gallery_shot.h"
#include "engine/render/renderer.h"

// Chinese and English.
const std::vector<GalleryLanguage>& GalleryLanguages();
// 1080 x 1920, the layout's reference, where the canvas is at scale 1 and a
// sprite pixel is a screen pixel; and a tall 1080 x 2400 phone.
const std::vector<GalleryShape>& GalleryShapes();

// Every screen in every language on every shape.
std::vector<GalleryShot> GalleryShots();
// Home, a level in play and its win, in both languages, at half the
// reference size (540 x 960), as docs/screenshots holds them.
std::vector<GalleryShot> ReadmeShots();

// Takes the shots with the renderer and writes each into `folder` (made
// when missing). Prints a line per picture; false when a screen could not
// be reached or a file not written (each said on stderr).
bool WriteGallery(const std::vector<GalleryShot>& shots, engine::Renderer& renderer, const std::string& folder);
