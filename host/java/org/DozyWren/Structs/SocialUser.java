package org.DozyWren.Structs;

/** A user of the social network. The game reads the fields by name. */
public final class SocialUser {
    public String ID;
    public String UserName;
    public String UserEmail;
    public String URL;
    public String Gender;
    public String Location;
    public String Age;
    public String AccessToken;
    public boolean Verified;
}
