package org.DozyWren.Structs;

/** A message between friends. The game reads the fields by name. */
public final class NetworkMessage {
    public String mSenderID;
    public String mMessageID;
    public String mMessageDate;
    public String mCustomData;
    public int mType;
}
