#pragma once
// Dear ImGui on the window: the 2-D layer drawn over the scene.
struct ImDrawData;
union SDL_Event;
struct SDL_Window;

namespace desktop {

/// Owns the ImGui context and its SDL2 and OpenGL 3 backends.
class ImGuiLayer {
 public:
  ImGuiLayer() = default;
  ~ImGuiLayer();
  ImGuiLayer(const ImGuiLayer&) = delete;
  ImGuiLayer& operator=(const ImGuiLayer&) = delete;

  /// Creates the context on window's current GL context; false when a backend fails.
  bool Init(SDL_Window* window, void* glContext);
  /// Tears the context down (nothing when not initialised).
  void Shutdown();
  /// Lets ImGui see an input event.
  void ProcessEvent(const SDL_Event& event);
  /// Starts a UI frame: widgets may be submitted until EndFrame.
  void BeginFrame();
  /// Draws what was submitted since BeginFrame and returns the draw lists it drew.
  const ImDrawData* EndFrame();

 private:
  bool ready_ = false;
};

}  // namespace desktop
