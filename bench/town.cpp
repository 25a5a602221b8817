// What the town costs at 1280 x 720, with every logic of the game and the main screen: a whole frame against the fill
// of three blended quads over the screen, what an idle frame allocates, and the main thread's worst frame, outside the
// GL driver, while each registered dialog first opens.

#include <GLES3/gl3.h>
#include <SDL.h>
#include <fmt/core.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <thread>

#include "assets/loading/load_mgr.h"
#include "core/numbers.h"
#include "engine/base/log.h"
#include "engine/loop/clock.h"
#include "engine/loop/frame_loop.h"
#include "engine/render/renderer.h"
#include "support/gl.h"
#include "support/paths.h"
#include "support/scene.h"
#include "support/world.h"
#include "ui/framework/dialog_utils.h"

namespace {

/// Of the main thread; the GL driver and the loader have threads of their own.
thread_local int64_t allocations = 0;
/// The main thread's processor time inside GL calls.
thread_local int64_t glNanoseconds = 0;

// Processor time of the calling thread, so sleeping and waiting add nothing. Just the difference
// between two readings has a meaning. The LL literal makes the product 64 bits wide: 2 s and 5 ns
// give 2,000,000,005.
int64_t threadNanoseconds() {
    timespec time;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return time.tv_sec * 1'000'000'000LL + time.tv_nsec;
}

/// Adds the time of one GL call to `glNanoseconds`.
struct InDriver {
    // Read when the guard is built, which the wrapper macro does after its one-time lookup of the
    // driver's function, so the lookup does not count as driver time.
    const int64_t start = threadNanoseconds();
    // Runs after the wrapper's return expression has been evaluated, so the whole driver call lies
    // between the two readings, whether or not it returns a value.
    ~InDriver() { glNanoseconds += threadNanoseconds() - start; }
};

}  // namespace

// Replaces the global operator for the whole program, so containers and strings are counted too.
// The counter is thread-local: what other threads allocate goes to their own copies. Direct calls
// of malloc pass by uncounted.
void* operator new(size_t size) {
    ++allocations;
    if (void* memory = std::malloc(size)) return memory;
    throw std::bad_alloc();
}
// Memory from the operator above comes from malloc, so it has to go back through free.
void operator delete(void* memory) noexcept {
    std::free(memory);
}
// The compiler may call this form when it knows the size. It is replaced as well, so that both
// forms match malloc.
void operator delete(void* memory, size_t) noexcept {
    std::free(memory);
}

// Every GL call that the game makes passes through here on its way to the driver, and is timed. They are all made once
// the window has loaded the driver.
#define TIMED_GL(result, name, parameters, arguments)                                               \
    extern "C" result name parameters {                                                             \
        static const auto driver = reinterpret_cast<decltype(&name)>(SDL_GL_GetProcAddress(#name)); \
        const InDriver timed;                                                                       \
        return driver arguments;                                                                    \
    }

// Each parameter list must agree in its types with the GL header, which declares the same
// function; the names are free. A call without an entry here, such as glDrawArrays or glFinish, is
// not added to the driver's time.
TIMED_GL(void, glActiveTexture, (GLenum a), (a))
TIMED_GL(void, glAttachShader, (GLuint a, GLuint b), (a, b))
TIMED_GL(void, glBindBuffer, (GLenum a, GLuint b), (a, b))
TIMED_GL(void, glBindFramebuffer, (GLenum a, GLuint b), (a, b))
TIMED_GL(void, glBindRenderbuffer, (GLenum a, GLuint b), (a, b))
TIMED_GL(void, glBindTexture, (GLenum a, GLuint b), (a, b))
TIMED_GL(void, glBindVertexArray, (GLuint a), (a))
TIMED_GL(void, glBlendFuncSeparate, (GLenum a, GLenum b, GLenum c, GLenum d), (a, b, c, d))
TIMED_GL(void, glBufferData, (GLenum a, GLsizeiptr b, const void* c, GLenum d), (a, b, c, d))
TIMED_GL(void, glClear, (GLbitfield a), (a))
TIMED_GL(void, glClearColor, (GLfloat a, GLfloat b, GLfloat c, GLfloat d), (a, b, c, d))
TIMED_GL(void, glCompileShader, (GLuint a), (a))
TIMED_GL(void, glCopyTexImage2D, (GLenum a, GLint b, GLenum c, GLint d, GLint e, GLsizei f, GLsizei g, GLint h),
         (a, b, c, d, e, f, g, h))
TIMED_GL(GLuint, glCreateProgram, (), ())
TIMED_GL(GLuint, glCreateShader, (GLenum a), (a))
TIMED_GL(void, glDeleteBuffers, (GLsizei a, const GLuint* b), (a, b))
TIMED_GL(void, glDeleteFramebuffers, (GLsizei a, const GLuint* b), (a, b))
TIMED_GL(void, glDeleteProgram, (GLuint a), (a))
TIMED_GL(void, glDeleteRenderbuffers, (GLsizei a, const GLuint* b), (a, b))
TIMED_GL(void, glDeleteShader, (GLuint a), (a))
TIMED_GL(void, glDeleteTextures, (GLsizei a, const GLuint* b), (a, b))
TIMED_GL(void, glDeleteVertexArrays, (GLsizei a, const GLuint* b), (a, b))
TIMED_GL(void, glDepthFunc, (GLenum a), (a))
TIMED_GL(void, glDepthMask, (GLboolean a), (a))
TIMED_GL(void, glDisable, (GLenum a), (a))
TIMED_GL(void, glDrawElements, (GLenum a, GLsizei b, GLenum c, const void* d), (a, b, c, d))
TIMED_GL(void, glEnable, (GLenum a), (a))
TIMED_GL(void, glEnableVertexAttribArray, (GLuint a), (a))
TIMED_GL(void, glFramebufferRenderbuffer, (GLenum a, GLenum b, GLenum c, GLuint d), (a, b, c, d))
TIMED_GL(void, glFramebufferTexture2D, (GLenum a, GLenum b, GLenum c, GLuint d, GLint e), (a, b, c, d, e))
TIMED_GL(void, glFrontFace, (GLenum a), (a))
TIMED_GL(void, glGenBuffers, (GLsizei a, GLuint* b), (a, b))
TIMED_GL(void, glGenFramebuffers, (GLsizei a, GLuint* b), (a, b))
TIMED_GL(void, glGenRenderbuffers, (GLsizei a, GLuint* b), (a, b))
TIMED_GL(void, glGenTextures, (GLsizei a, GLuint* b), (a, b))
TIMED_GL(void, glGenVertexArrays, (GLsizei a, GLuint* b), (a, b))
TIMED_GL(void, glGetActiveUniform, (GLuint a, GLuint b, GLsizei c, GLsizei* d, GLint* e, GLenum* f, GLchar* g),
         (a, b, c, d, e, f, g))
TIMED_GL(void, glGetProgramInfoLog, (GLuint a, GLsizei b, GLsizei* c, GLchar* d), (a, b, c, d))
TIMED_GL(void, glGetProgramiv, (GLuint a, GLenum b, GLint* c), (a, b, c))
TIMED_GL(void, glGetShaderInfoLog, (GLuint a, GLsizei b, GLsizei* c, GLchar* d), (a, b, c, d))
TIMED_GL(void, glGetShaderiv, (GLuint a, GLenum b, GLint* c), (a, b, c))
TIMED_GL(const GLubyte*, glGetString, (GLenum a), (a))
TIMED_GL(GLint, glGetUniformLocation, (GLuint a, const GLchar* b), (a, b))
TIMED_GL(void, glLinkProgram, (GLuint a), (a))
TIMED_GL(void, glPixelStorei, (GLenum a, GLint b), (a, b))
TIMED_GL(void, glReadPixels, (GLint a, GLint b, GLsizei c, GLsizei d, GLenum e, GLenum f, void* g),
         (a, b, c, d, e, f, g))
TIMED_GL(void, glRenderbufferStorage, (GLenum a, GLenum b, GLsizei c, GLsizei d), (a, b, c, d))
TIMED_GL(void, glScissor, (GLint a, GLint b, GLsizei c, GLsizei d), (a, b, c, d))
TIMED_GL(void, glShaderSource, (GLuint a, GLsizei b, const GLchar* const* c, const GLint* d), (a, b, c, d))
TIMED_GL(void, glTexImage2D,
         (GLenum a, GLint b, GLint c, GLsizei d, GLsizei e, GLint f, GLenum g, GLenum h, const void* i),
         (a, b, c, d, e, f, g, h, i))
TIMED_GL(void, glTexParameteri, (GLenum a, GLenum b, GLint c), (a, b, c))
TIMED_GL(void, glTexSubImage2D,
         (GLenum a, GLint b, GLint c, GLint d, GLsizei e, GLsizei f, GLenum g, GLenum h, const void* i),
         (a, b, c, d, e, f, g, h, i))
TIMED_GL(void, glUniform1f, (GLint a, GLfloat b), (a, b))
TIMED_GL(void, glUniform1i, (GLint a, GLint b), (a, b))
TIMED_GL(void, glUniform3fv, (GLint a, GLsizei b, const GLfloat* c), (a, b, c))
TIMED_GL(void, glUniform4fv, (GLint a, GLsizei b, const GLfloat* c), (a, b, c))
TIMED_GL(void, glUniformMatrix4fv, (GLint a, GLsizei b, GLboolean c, const GLfloat* d), (a, b, c, d))
TIMED_GL(void, glUseProgram, (GLuint a), (a))
TIMED_GL(void, glVertexAttribPointer, (GLuint a, GLint b, GLenum c, GLboolean d, GLsizei e, const void* f),
         (a, b, c, d, e, f))
TIMED_GL(void, glViewport, (GLint a, GLint b, GLsizei c, GLsizei d), (a, b, c, d))

namespace jade::test {
namespace {

// Rendering starts at this size and the quads' viewport uses it too, so one quad fills 1280 x 720
// = 921,600 pixels, as many as the screen has.
constexpr glm::ivec2 SCREEN{1280, 720};
constexpr int64_t TOWN = 1012;
constexpr uint16_t SQUARE_X = 110, SQUARE_Y = 112;
constexpr int HERO_LEVEL = 60;
// A fixed step: each frame moves the game on by the same amount, however long the machine takes
// over it.
constexpr double FRAME_SECONDS = 1.0 / 60;
/// Of the main screen's first opening.
constexpr int SCREEN_OPENING_MS = 1200;

// Played before the first measurement, so that one-time work after entering the town is not taken
// for the cost of an idle frame.
constexpr int WARM_UP_FRAMES = 60;
constexpr int IDLE_FRAMES = 600;
constexpr int FILL_ROUNDS = 60;
constexpr int FILL_QUADS = 3;
/// After a dialog has opened and its loads are over, for its tweens and what it asked for.
constexpr int FRAMES_AFTER_OPENING = 30;
// Ends the wait for a dialog whose loads do not come to rest. At 60 steps a second this is ten
// seconds of game time.
constexpr int MOST_OPENING_FRAMES = 600;
// Slept before a frame while loads are running, to leave the loader time to get on. It falls
// outside the measured work.
constexpr auto LOAD_WAIT = std::chrono::milliseconds(1);

struct Stroller {
    uint64_t id;
    // In the same units as SQUARE_X and SQUARE_Y: the first stroller, at 110, 105, stands seven
    // away from the hero at 110, 112.
    uint16_t x, y;
    const char* name;
};
/// Those who stand about the square.
constexpr std::array STROLLERS{Stroller{9000001, 110, 105, "踏雪寻梅"}, Stroller{9000002, 106, 119, "一剑霜寒"},
                               Stroller{9000003, 100, 111, "南风知意"}, Stroller{9000004, 117, 104, "落雁平沙"}};

// Keeps the fraction: 16,700,000 ns become 16.7, where a cast to whole milliseconds would give 16.
double milliseconds(std::chrono::steady_clock::duration duration) {
    return std::chrono::duration<double, std::milli>(duration).count();
}

// Takes a copy, so sorting leaves the caller's list in its order. The list must not be empty. With
// an even count the upper of the two middle values is taken: of 60 values, index 30, the 31st
// smallest.
double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// The null length tells GL that the source ends at its zero byte.
GLuint compile(GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    return shader;
}

/// Three quads over the whole screen, each a picture at half opacity, drawn with GL of their own. The renderer knows
/// the state that it left, so all that they change is put back.
class BlendedQuads {
public:
    BlendedQuads() {
        program_ = glCreateProgram();
        // The corners come from the vertex number alone. Numbers 0 to 3 give uv (0,0), (1,0),
        // (0,1) and (1,1), which become positions (-1,-1), (1,-1), (-1,1) and (1,1): a strip of
        // two triangles over the whole viewport.
        glAttachShader(program_, compile(GL_VERTEX_SHADER, R"(#version 300 es
            out vec2 uv;
            void main() {
                uv = vec2(gl_VertexID & 1, gl_VertexID >> 1);
                gl_Position = vec4(uv * 2.0 - 1.0, 0.0, 1.0);
            })"));
        // The picture is opaque, so the factor leaves an alpha of 0.5. The sampler is not set
        // anywhere and keeps GL's initial value 0, which is why draw binds the picture to texture
        // unit 0.
        glAttachShader(program_, compile(GL_FRAGMENT_SHADER, R"(#version 300 es
            precision mediump float;
            uniform sampler2D picture;
            in vec2 uv;
            out vec4 colour;
            void main() { colour = texture(picture, uv) * vec4(1.0, 1.0, 1.0, 0.5); })"));
        glLinkProgram(program_);
        // Stays empty, since the vertex shader reads no attributes. Having its own object keeps
        // the renderer's attribute setup out of these draws.
        glGenVertexArrays(1, &vertices_);

        std::vector<uint32_t> texels(PICTURE_SIDE * PICTURE_SIDE);
        // The product is cut to its low 32 bits, and the top byte, alpha on a little-endian
        // machine, is set to opaque. Texel 1 becomes 0xff3779b1. Neighbours differ, so the picture
        // is not one flat colour.
        for (size_t i = 0; i < texels.size(); ++i) texels[i] = 0xff000000u | static_cast<uint32_t>(i * 2654435761u);
        // Must come before the binding below, which it undoes at the end of the constructor. It
        // also leaves unit 0 active, so the new picture is bound there.
        const Saved saved;
        glGenTextures(1, &picture_);
        glBindTexture(GL_TEXTURE_2D, picture_);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, PICTURE_SIDE, PICTURE_SIDE, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     texels.data());
        // There is one level and no mipmaps. GL's default minifying filter expects mipmaps, and
        // with it the texture would count as incomplete and be sampled as black.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    }

    void draw() const {
        // Lives until the function returns, and its destructor then gives the renderer its state
        // back. Any further state changed here has to be added to Saved.
        const Saved saved;
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(0, 0, SCREEN.x, SCREEN.y);
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_CULL_FACE);
        // A scissor box left by the renderer would cut the quads down and make the fill look
        // cheaper than a full screen.
        glDisable(GL_SCISSOR_TEST);
        glEnable(GL_BLEND);
        // At alpha 0.5 each quad keeps half of what lies beneath, so after three an eighth of the
        // frame shows through. The separate alpha factors keep an opaque target opaque: 0.5 + 1 x
        // 0.5 = 1.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glUseProgram(program_);
        glBindVertexArray(vertices_);
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, picture_);
        // Four vertices make the two triangles of a quad. All three quads cover the same pixels,
        // which are therefore blended three times, 2,764,800 in all.
        for (int i = 0; i < FILL_QUADS; ++i) glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    }

private:
    static constexpr int PICTURE_SIDE = 256;

    // Reads the GL state when it is built and puts it back when it goes out of scope, so it has to
    // be declared before the first change.
    struct Saved {
        Saved() {
            // The destructor finds these by position: 0 is the program, 2 the active unit, 4 to 7
            // the blend factors. A new name belongs at the end, and the array of eight must grow
            // with it.
            for (const GLenum name :
                 {GL_CURRENT_PROGRAM, GL_VERTEX_ARRAY_BINDING, GL_ACTIVE_TEXTURE, GL_FRAMEBUFFER_BINDING,
                  GL_BLEND_SRC_RGB, GL_BLEND_DST_RGB, GL_BLEND_SRC_ALPHA, GL_BLEND_DST_ALPHA}) {
                glGetIntegerv(name, &integers[values++]);
            }
            // GL reports the texture of the active unit. The active unit itself was read in the
            // loop above, so switching to unit 0 loses nothing.
            glActiveTexture(GL_TEXTURE0);
            glGetIntegerv(GL_TEXTURE_BINDING_2D, &texture);
            glGetIntegerv(GL_VIEWPORT, viewport.data());
            for (size_t i = 0; i < CAPABILITIES.size(); ++i) enabled[i] = glIsEnabled(CAPABILITIES[i]);
        }
        ~Saved() {
            glUseProgram(integers[0]);
            glBindVertexArray(integers[1]);
            glBindFramebuffer(GL_FRAMEBUFFER, integers[3]);
            glBlendFuncSeparate(integers[4], integers[5], integers[6], integers[7]);
            // The texture goes back to unit 0 first, and then the former unit becomes active. The
            // other way round, with unit 2 active before, the texture would land on unit 2.
            glActiveTexture(GL_TEXTURE0);
            glBindTexture(GL_TEXTURE_2D, texture);
            glActiveTexture(integers[2]);
            glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
            for (size_t i = 0; i < CAPABILITIES.size(); ++i) (enabled[i] ? glEnable : glDisable)(CAPABILITIES[i]);
        }

        // Both loops walk this one list, so each saved flag goes back to the capability that it
        // was read from.
        static constexpr std::array<GLenum, 4> CAPABILITIES{GL_DEPTH_TEST, GL_CULL_FACE, GL_SCISSOR_TEST, GL_BLEND};
        std::array<GLint, 8> integers{};
        int values = 0;
        GLint texture = 0;
        std::array<GLint, 4> viewport{};
        std::array<GLboolean, CAPABILITIES.size()> enabled{};
    };

    GLuint program_ = 0;
    GLuint vertices_ = 0;
    GLuint picture_ = 0;
};

class Town final : public WorldTest {
public:
    Town() : WorldTest(Logics::Game) {}

    // The town is entered and its loads finished before the strollers come, and the warm-up
    // follows when all are in place. The dialogs are measured last, so that what they load and
    // open does not weigh on the idle and fill figures.
    void TestBody() override {
        enterWorld(HERO_LEVEL, 1, TOWN, SQUARE_X, SQUARE_Y);
        GameMain::isLoginOK = true;
        finishLoads();
        FrameLoop::advance(SCREEN_OPENING_MS);
        settle();
        for (const Stroller& stroller : STROLLERS) addPlayer(stroller.id, stroller.x, stroller.y, stroller.name);
        runStartUpScripts();
        registerScriptedUI();
        for (int frame = 0; frame < WARM_UP_FRAMES; ++frame) playFrame();

        measureIdleAllocations();
        measureFrameAgainstFill();
        measureDialogOpenings();
    }

private:
    static void playFrame() {
        FrameLoop::step(FRAME_SECONDS);
        Renderer::renderFrame();
    }

    static void measureIdleAllocations() {
        // Sets aside what the start and the warm-up allocated. This is the main thread's counter;
        // 1,500 allocations in 600 frames would print 2.5.
        allocations = 0;
        for (int frame = 0; frame < IDLE_FRAMES; ++frame) playFrame();
        fmt::print("idle_allocs {:.1f}\n", static_cast<double>(allocations) / IDLE_FRAMES);
    }

    /// Each a frame and a fill in turn, so that both see the same load on the machine.
    static void measureFrameAgainstFill() {
        // Built before the loop, so that compiling the shaders and uploading the picture stay out
        // of the timings.
        const BlendedQuads quads;
        std::vector<double> frames, fills;
        for (int round = 0; round < FILL_ROUNDS; ++round) {
            // Waits until the GPU has done the work of the round before, which would otherwise be
            // charged to this frame.
            glFinish();
            const auto start = std::chrono::steady_clock::now();
            playFrame();
            // GL calls may return while their work is still queued. Waiting here puts the frame's
            // drawing before the middle mark and leaves the fill just its own.
            glFinish();
            const auto middle = std::chrono::steady_clock::now();
            quads.draw();
            glFinish();
            frames.push_back(milliseconds(middle - start));
            fills.push_back(milliseconds(std::chrono::steady_clock::now() - middle));
        }
        fmt::print("town_frame_ms {:.2f}\n", median(frames));
        fmt::print("fill_ms {:.2f}\n", median(fills));
        // Above 1 the frame costs more than the fill: 6 ms against 4 ms gives 1.50.
        fmt::print("frame_vs_fill {:.2f}\n", median(frames) / median(fills));
    }

    /// The main thread's time outside the GL driver, in milliseconds.
    template <class F>
    static double measured(F work) {
        // The counter runs on, so its growth during the work is what gets subtracted. With 9 ms of
        // thread time, 3 of them in GL, the result is 6.
        const int64_t startGL = glNanoseconds;
        const int64_t start = threadNanoseconds();
        work();
        return static_cast<double>(threadNanoseconds() - start - (glNanoseconds - startGL)) / 1e6;
    }

    /// The worst frame from the tap that opens the dialog until it stands, its loads over.
    static double openingMs(int funID) {
        // The call that opens the dialog and the frame after it count as one, since the player
        // waits for both.
        double worst = measured([funID] {
            DialogUtils::OpenDialog(funID);
            playFrame();
        });
        // Quiet frames must follow one another, as a new load sets the count back to 0. If loads
        // run during the first 12 frames, 30 more are played and the loop ends after 42.
        for (int frame = 0, quiet = 0; quiet < FRAMES_AFTER_OPENING && frame < MOST_OPENING_FRAMES; ++frame) {
            if (GameMain::loadMgr->isBusy()) {
                quiet = 0;
                std::this_thread::sleep_for(LOAD_WAIT);
            } else {
                ++quiet;
            }
            worst = std::max(worst, measured(&playFrame));
        }
        return worst;
    }

    /// `BENCH_DIALOG=ID` opens that dialog alone, for whoever profiles it.
    static void measureDialogOpenings() {
        // Null when the variable is not set, and then each registered dialog is opened. The
        // comparison is of text, so the number must be written without leading zeros.
        const char* const only = std::getenv("BENCH_DIALOG");
        double worst = 0;
        int worstID = 0;
        for (const int funID : DialogUtils::RegisteredDialogs()) {
            if (only && std::to_string(funID) != only) continue;
            const double time = openingMs(funID);
            // Goes to stderr, which leaves stdout to the lines of named results.
            fmt::print(stderr, "dialog {} opens in {:.2f} ms{}\n", funID, time,
                       UIMgr::GetOpenedDialog(funID) ? "" : ", or does not open");
            if (time > worst) worst = time, worstID = funID;
            // Clears the screen before the next dialog, so that its time does not include one that
            // is still open.
            DialogUtils::CloseAllDialog();
            settle();
        }
        fmt::print("dialog_open_ms {:.2f}\n", worst);
        fmt::print(stderr, "the slowest to open is {}\n", worstID);
    }
};

}  // namespace
}  // namespace jade::test

int main() {
    using namespace jade;
    Clock::setVirtual(Clock::nowMs());
    // A fixed seed makes the generator start from the same point in each run.
    MathUtils::seedRandom(1);
    test::startRendering(test::SCREEN);
    test::Town().TestBody();
    std::fflush(stdout);
    // Faults are listed but do not change the exit code, which is 0 here.
    for (const std::string& fault : takeFaults()) fmt::print(stderr, "{}\n", fault);
    test::removeScratchDir();
    exitProcess(0);
}
