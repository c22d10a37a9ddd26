/*
 * Draws quads and instanced meshes through OpenGL ES 3. The constructor sets up one vertex layout
 * for each kind; a Draw then streams its records into shared buffers and issues one call for each
 * batch or run. Use selects a material's program and hands it the current view, so SetView must
 * come before the draws it is meant for. Programs are linked on first use and kept.
 */
#include "engine/render/gl/GraphicsDevice.h"

#include <array>
#include <stdexcept>

#include <GLES3/gl3.h>

#include "engine/render/Mesh.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/render/gl/Shader.h"

namespace Ember {
namespace {

// Two triangles that share the diagonal from corner 0 to corner 2, so a quad's four vertices must
// go round its edge in order.
constexpr std::array<GLuint, 6> quadCorners{0, 1, 2, 0, 2, 3};

int contextsMade = 0;
int currentContext = 0;

/// GL takes offsets into a buffer as pointers.
const void* Offset(size_t bytes) {
    return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr): the form GL asks for
}

GLuint BindNewBuffer(GLenum target) {
    GLuint buffer = 0;
    glGenBuffers(1, &buffer);
    glBindBuffer(target, buffer);
    return buffer;
}

GLuint BindNewLayout() {
    GLuint layout = 0;
    glGenVertexArrays(1, &layout);
    glBindVertexArray(layout);
    return layout;
}

/// Feeds the next attributes from the bound buffer, whose records are these groups of floats.
void DescribeRecords(GLuint firstAttribute, std::initializer_list<int> floatCounts, size_t stride, GLuint divisor) {
    // Counts in bytes. For groups of 2, 2 and 4 floats the attributes start at 0, 8 and 16.
    size_t offset = 0;
    for (GLuint attribute = firstAttribute; const int floats : floatCounts) {
        glEnableVertexAttribArray(attribute);
        glVertexAttribPointer(attribute, floats, GL_FLOAT, GL_FALSE, static_cast<GLsizei>(stride), Offset(offset));
        // A divisor of 0 advances the attribute with each vertex, 1 with each instance.
        glVertexAttribDivisor(attribute++, divisor);
        offset += floats * sizeof(float);
    }
}

template <class T>
void Stream(GLuint buffer, std::span<const T> records) {
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    // Gives the buffer new storage instead of writing into the old, which earlier draws may still
    // be reading.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(records.size_bytes()), records.data(), GL_STREAM_DRAW);
}

void AttachStage(GLuint program, GLenum stage, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // Only marks the shader for deletion; GL keeps it while it is attached to the program. A
    // failed compilation surfaces as a failed link, which Link reports.
    glDeleteShader(shader);
}

GLuint Link(const Shader& shader) {
    const GLuint program = glCreateProgram();
    AttachStage(program, GL_VERTEX_SHADER, shader.VertexSource());
    AttachStage(program, GL_FRAGMENT_SHADER, shader.FragmentSource());
    glLinkProgram(program);

    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked) return program;
    // Longer logs are cut to fit, with the terminating zero included.
    std::array<char, 1024> reason{};
    glGetProgramInfoLog(program, reason.size(), nullptr, reason.data());
    throw std::runtime_error("The graphics driver refuses the shader " + std::string(shader.name) + ": " +
                             reason.data());
}

void Clear(Color color) {
    glClearColor(color.r, color.g, color.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

/// Takes the place of the window as the target of drawing while it exists.
class HiddenTarget {
public:
    explicit HiddenTarget(Int2 size) {
        glGenRenderbuffers(1, &storage);
        glBindRenderbuffer(GL_RENDERBUFFER, storage);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, size.x, size.y);
        glGenFramebuffers(1, &framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, storage);
    }
    ~HiddenTarget() {
        // Deleting the bound framebuffer makes GL fall back to framebuffer 0, so later drawing
        // goes to the window again.
        glDeleteFramebuffers(1, &framebuffer);
        glDeleteRenderbuffers(1, &storage);
    }
    HiddenTarget(const HiddenTarget&) = delete;
    HiddenTarget& operator=(const HiddenTarget&) = delete;

private:
    GLuint storage = 0;
    GLuint framebuffer = 0;
};

}  // namespace

GraphicsDevice::GraphicsDevice() {
    currentContext = ++contextsMade;
    // Lets texture rows of any byte length be uploaded without padding.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // Expects colours already multiplied by their alpha, so the source is added in full and only
    // the background is dimmed.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DITHER);

    quadLayout = BindNewLayout();
    // The index buffer's binding is stored in the layout, so the layout has to be bound first. The
    // vertex buffer is instead captured by each attribute description, which is why
    // DescribeRecords follows its binding.
    quadIndices = BindNewBuffer(GL_ELEMENT_ARRAY_BUFFER);
    quadVertices = BindNewBuffer(GL_ARRAY_BUFFER);
    DescribeRecords(0, {2, 2, 4}, sizeof(QuadList::Vertex), 0);

    meshLayout = BindNewLayout();
    meshVertices = BindNewBuffer(GL_ARRAY_BUFFER);
    DescribeRecords(0, {2, 2}, sizeof(Mesh::Vertex), 0);
    meshInstances = BindNewBuffer(GL_ARRAY_BUFFER);
    // Attributes 2 to 4 match the order and sizes of PackedInstance's members and continue after
    // the two of the mesh vertex.
    DescribeRecords(2, {4, 2, 4}, sizeof(PackedInstance), 1);
}

// Whatever it made goes with the context.
GraphicsDevice::~GraphicsDevice() {
    currentContext = 0;
}

int GraphicsDevice::CurrentContext() {
    return currentContext;
}

void GraphicsDevice::CompileAllShaders() {
    // Linking here spares the first draw with each shader the wait, and brings a refused shader to
    // light early.
    for (const Shader& shader : Shader::All()) ProgramFor(shader);
}

void GraphicsDevice::BeginFrame(Int2 corner, Int2 size, Color background, Color surround) {
    glViewport(corner.x, corner.y, size.x, size.y);
    if (corner != Int2(0) && surround != background) {
        Clear(surround);
        // glClear ignores the viewport but obeys the scissor, so this confines the second clear to
        // the frame. The test is switched off again below, or the next frame's surround would be
        // confined too.
        glScissor(corner.x, corner.y, size.x, size.y);
        glEnable(GL_SCISSOR_TEST);
    }
    Clear(background);
    glDisable(GL_SCISSOR_TEST);
}

void GraphicsDevice::SetView(const Rect& region, float unit) {
    view = region;
    viewUnit = unit;
}

void GraphicsDevice::Draw(const QuadList& quads) {
    if (quads.Quads().empty()) return;
    glBindVertexArray(quadLayout);
    // Uploads to the index buffer of the bound layout, so it must follow the binding above.
    ReserveQuadIndices(quads.Quads().size());
    Stream(quadVertices, quads.Quads());

    const Material& plain = Material::Stock(Shaders::plain);
    for (const QuadList::Batch& batch : quads.Batches()) {
        Use(batch.material ? *batch.material : plain);
        (batch.texture ? batch.texture : Sprite::White()->texture)->Bind();
        // Offsets are in bytes, and a quad's six indices take 24: a batch starting at quad 10
        // begins at byte 240, and 3 quads draw 18 indices.
        glDrawElements(GL_TRIANGLES, batch.quadCount * static_cast<int>(quadCorners.size()), GL_UNSIGNED_INT,
                       Offset(batch.firstQuad * sizeof(quadCorners)));
    }
}

void GraphicsDevice::Draw(const RenderCommandBuffer& commands) {
    sorted.clear();
    for (const auto& draw : commands.Draws()) {
        for (const auto& instance : commands.InstancesOf(draw))
            sorted.push_back({instance.matrix[3].z, &draw, &instance});
    }
    // The greatest z is drawn first, so that smaller ones cover it. Equal depths keep the order in
    // which they were submitted.
    std::ranges::stable_sort(sorted, std::greater(), &SortedInstance::depth);

    glBindVertexArray(meshLayout);
    for (auto first = sorted.begin(); first != sorted.end();) {
        const RenderCommandBuffer::Draw& draw = *first->draw;
        // A run joins only neighbours in the sorted order. Materials A, A, B, A on one mesh make
        // three calls, since joining the last A to the first two would break the depth order.
        const auto end = std::find_if(first, sorted.end(), [&](const SortedInstance& next) {
            return next.draw->mesh != draw.mesh || next.draw->material != draw.material;
        });
        DrawInstances(*draw.mesh, *draw.material, {first, end});
        first = end;
    }
}

Bitmap GraphicsDevice::DrawToBitmap(Int2 size, FunctionRef<void()> draw) {
    // Must exist until the pixels have been read. Its contents start undefined and the viewport is
    // not set here, so the callback has to do both, as BeginFrame does.
    const HiddenTarget target(size);
    draw();
    Bitmap bitmap(size);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    // GL returns the bottom row first.
    bitmap.FlipVertically();
    return bitmap;
}

const GraphicsDevice::Program& GraphicsDevice::ProgramFor(const Shader& shader) {
    if (const auto found = programs.find(&shader); found != programs.end()) return found->second;

    const GLuint name = Link(shader);
    // A uniform that the shader lacks gets location -1, which the glUniform calls silently ignore.
    Program program{name, glGetUniformLocation(name, "view"), glGetUniformLocation(name, "unit"),
                    glGetUniformLocation(name, "firstFrame"), glGetUniformLocation(name, "lastFrame")};
    for (const Material::Property& property : shader.defaults) {
        program.properties.push_back(glGetUniformLocation(name, property.name.c_str()));
    }
    // Entries of a std::map stay where they are, so references handed out earlier survive this
    // insertion.
    return programs[&shader] = std::move(program);
}

const GraphicsDevice::Program& GraphicsDevice::Use(const Material& material) {
    const Program& program = ProgramFor(material.GetShader());
    glUseProgram(program.name);
    (material.GetShader().blends ? glEnable : glDisable)(GL_BLEND);

    // Holds the centre and the factor that brings the view to GL's range of -1 to 1: a view 10
    // wide gives 0.2, which takes a point 5 from the centre to 1.
    const Vec4 mapping(view.Centre(), 2.f / view.Size());
    glUniform4fv(program.view, 1, &mapping.x);
    glUniform1f(program.unit, viewUnit);
    // Locations were gathered in the order of the shader's defaults, and the material's properties
    // must keep that order.
    for (size_t i = 0; i < program.properties.size(); ++i) {
        glUniform4fv(program.properties[i], 1, &material.Properties()[i].value.x);
    }
    return program;
}

void GraphicsDevice::ReserveQuadIndices(size_t quads) {
    if (quads <= indexedQuads) return;
    // Doubling makes uploads rare: a request for 100 quads prepares 200, and the next upload waits
    // for more than that.
    indexedQuads = 2 * quads;
    std::vector<GLuint> indices;
    for (GLuint quad = 0; quad < indexedQuads; ++quad) {
        // Quad 2 owns vertices 8 to 11 and gets the indices 8, 9, 10, 8, 10, 11.
        for (const GLuint corner : quadCorners) indices.push_back(4 * quad + corner);
    }
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(GLuint)), indices.data(),
                 GL_STATIC_DRAW);
}

void GraphicsDevice::DrawInstances(const Mesh& mesh, const Material& material, std::span<const SortedInstance> run) {
    packed.clear();
    for (const SortedInstance& one : run) {
        const Mat4& matrix = one.instance->matrix;
        // Only the x and y parts go to the GPU; z has done its work in the sorting.
        packed.push_back({Vec4(Vec2(matrix[0]), Vec2(matrix[1])), Vec2(matrix[3]), one.instance->params});
    }
    Stream<Mesh::Vertex>(meshVertices, mesh.vertices);
    Stream<PackedInstance>(meshInstances, packed);

    // Comes before the frame uniforms, which GL sets on the program in use.
    const Program& program = Use(material);
    const Sprite& sprite = material.sprite ? *material.sprite : *Sprite::White();
    const Rect frame = sprite.FrameUv(0);
    glUniform4f(program.firstFrame, frame.min.x, frame.min.y, frame.Size().x, frame.Size().y);
    glUniform1f(program.lastFrame, static_cast<float>(sprite.frames - 1));
    sprite.texture->Bind();
    glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, static_cast<GLsizei>(mesh.vertices.size()),
                          static_cast<GLsizei>(run.size()));
}

}  // namespace Ember
