/*
 * Keeps one pass under way at a time: beginning a pass closes the one before it, and EndFrame
 * closes the last. Counts gather in current_, join frame_ when the pass ends, and reach totals_ at
 * the frame's end only while timing is on.
 */
#include "platform/desktop/PassProfile.h"

#include <GL/glcorearb.h>

namespace desktop {

PassProfile::~PassProfile() {
  if (queries_[0]) glDeleteQueries(static_cast<GLsizei>(queries_.size()), queries_.data());
}

void PassProfile::SetOn(bool on) {
  // An open query must end while on_ still tells that it was begun; the partial frame is then
  // dropped.
  if (inPass_ && on_) glEndQuery(GL_SAMPLES_PASSED);
  inPass_ = false;
  frame_ = {};
  ran_ = {};
  on_ = on;
  if (on_ && !queries_[0]) glGenQueries(static_cast<GLsizei>(queries_.size()), queries_.data());
  totals_ = {};
  frames_ = 0;
}

void PassProfile::Begin(DrawPass pass) {
  if (inPass_) EndPass();
  pass_ = pass;
  inPass_ = true;
  current_ = {};
  if (!on_) return;
  started_ = Clock::now();
  glBeginQuery(GL_SAMPLES_PASSED, queries_[static_cast<size_t>(pass)]);
}

void PassProfile::EndPass() {
  inPass_ = false;
  if (on_) {
    glEndQuery(GL_SAMPLES_PASSED);
    glFinish();
    current_.seconds = std::chrono::duration<double>(Clock::now() - started_).count();
  }
  PassTotals& sum = frame_[static_cast<size_t>(pass_)];
  sum.seconds += current_.seconds;
  sum.draws += current_.draws;
  sum.triangles += current_.triangles;
  ran_[static_cast<size_t>(pass_)] = true;
}

void PassProfile::EndFrame() {
  if (inPass_) EndPass();
  if (on_) {
    for (size_t i = 0; i < kDrawPasses; ++i) {
      GLuint64 pixels = 0;
      // A pass that did not run is left at 0 pixels, since its query would hold an earlier frame's
      // count or none at all.
      if (ran_[i]) glGetQueryObjectui64v(queries_[i], GL_QUERY_RESULT, &pixels);
      frame_[i].pixels = pixels;
      totals_[i].seconds += frame_[i].seconds;
      totals_[i].draws += frame_[i].draws;
      totals_[i].triangles += frame_[i].triangles;
      totals_[i].pixels += frame_[i].pixels;
    }
    ++frames_;
  }
  last_ = frame_;
  frame_ = {};
  ran_ = {};
}

}  // namespace desktop
