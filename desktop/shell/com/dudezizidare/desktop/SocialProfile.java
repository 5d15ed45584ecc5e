package com.dudezizidare.desktop;

import java.io.IOException;
import java.io.StringReader;
import java.util.ArrayList;
import java.util.List;
import java.util.Properties;

/**
 * Stands in for an account on the social network: "social-profile.properties" in the data folder.
 *
 * <pre>
 * id = 1000
 * firstName = Anne
 * lastName = Bonny
 * email = anne@example.com
 * gender = female
 * friends = 2001 Mary Read, 2002 Jack Rackham
 * nonPlayingFriends = 3001 Woodes Rogers
 * </pre>
 */
public record SocialProfile(String id, String firstName, String lastName, String email,
    String gender, List<Friend> friends, List<Friend> nonPlayingFriends) {
    private static final String FILE = "social-profile.properties";

    public static final SocialProfile NOBODY =
        new SocialProfile("", "", "", "", "", List.of(), List.of());

    /** Somebody whom the person knows. */
    public record Friend(String id, String name) {}

    /** NOBODY when there is no file, or no usable one. */
    public static SocialProfile load() {
        try {
            return Device.data().holdsFile(FILE) ? parse(Device.data().readText(FILE)) : NOBODY;
        } catch (IOException | IllegalArgumentException failure) {
            Host.logFailure("shell: cannot use " + FILE + ": " + failure.getMessage());
            return NOBODY;
        }
    }

    public String name() {
        return (firstName + " " + lastName).strip();
    }

    private static SocialProfile parse(String text) throws IOException {
        Properties fields = new Properties();
        fields.load(new StringReader(text));
        String id = field(fields, "id");
        if (!id.matches("[0-9]{1,18}")) {
            throw new IOException("its id must be a number");
        }
        return new SocialProfile(id, field(fields, "firstName"), field(fields, "lastName"),
            field(fields, "email"), field(fields, "gender"), people(field(fields, "friends")),
            people(field(fields, "nonPlayingFriends")));
    }

    private static String field(Properties fields, String key) {
        return fields.getProperty(key, "").strip();
    }

    private static List<Friend> people(String list) {
        List<Friend> people = new ArrayList<>();
        for (String person : list.split(",")) {
            if (!person.isBlank()) {
                String[] words = person.strip().split("\\s+", 2);
                people.add(new Friend(words[0], words.length > 1 ? words[1] : ""));
            }
        }
        return people;
    }
}
