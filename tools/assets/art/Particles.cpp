/*
 * Turns a particles element into two files: a property list of its settings and a PNG of its
 * texture. The settings are translated while reading, so making the files later needs just the
 * texture's drawing and the finished text. That text is also the asset's recipe, so a changed
 * setting changes the recipe.
 */
#include "bundle/Asset.h"
#include "support/Colour.h"
#include "support/Text.h"

namespace assets {
namespace {

// A dict has no pairs, just keys and values in turn, so each Add must append a key directly
// followed by its value.
class PropertyList {
public:
    void Add(const std::string& key, Element value) {
        dictionary_.children.push_back({"key", {}, {TextElement(key)}});
        dictionary_.children.push_back(std::move(value));
        dictionary_.children.push_back(TextElement("\n"));
    }

    void Add(const std::string& key, double number) {
        Add(key, Element{"real", {}, {TextElement(ToText(number))}});
    }

    void Add(const std::string& prefix, const Colour& colour) {
        const char* const channels[] = {"Red", "Green", "Blue", "Alpha"};
        // With the prefix "tint", red goes to "tintRed" and so on. The loop follows the colour's
        // size, so channels needs a name for each component.
        for (size_t i = 0; i < colour.size(); ++i) Add(prefix + channels[i], colour[i]);
    }

    std::string ToXml() const {
        return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n" +
               Element{"plist", {{"version", "1.0"}}, {dictionary_}}.ToXml();
    }

private:
    Element dictionary_{"dict"};
};

// Every attribute but those of the texture's canvas is a setting.
PropertyList Settings(const Element& particles) {
    PropertyList list;
    for (const auto& [key, value] : particles.attributes) {
        if (key == "name" || key == "w" || key == "h") continue;
        if (value == "true" || value == "false") {
            // The word becomes the element's name, as a property list writes a boolean as an empty
            // true or false element.
            list.Add(key, Element{value});
        } else if (value.starts_with('#')) {
            list.Add(key, ToColour(value));
        } else {
            list.Add(key, ToNumber(value));
        }
    }
    return list;
}

}  // namespace

Asset ReadParticles(const Element& particles, const Library& library) {
    const std::string name = particles.Get("name");
    PropertyList list = Settings(particles);
    // Must be the name under which the PNG is delivered below.
    list.Add("texture", Element{"string", {}, {TextElement(name + ".png")}});
    return {particles.place,
            list.ToXml(),
            {Drawing(particles, library, Drawing::Margins::Keep)},
            [name, plist = list.ToXml()](const Asset::Drawings& texture, const Cache& cache) {
                return Files{{name + ".plist", plist},
                             {name + ".png", texture[0].Render(cache).bitmap.Png()}};
            }};
}

}  // namespace assets
